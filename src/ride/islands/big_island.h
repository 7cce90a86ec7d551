#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// An island that is only scenery. With `isBigIsland` the spawn points before and after it stay empty.
class BigIsland : public Component {
 public:
  bool isBigIsland = false;
};

struct SubIslandWithOffset {
  Object subIslandObject;
  Vec2 linkPositionMultiplier{1};
  bool canChangeByX = true;
  bool canChangeByY = true;
};

// Gives parts of an island a parallax of their own, as a multiple of the island's.
class SubIslands : public Component {
 public:
  void OnFirstFrame() override;

  std::vector<SubIslandWithOffset> subIslands;
};

}  // namespace boats
