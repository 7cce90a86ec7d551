#pragma once

#include "common/prelude.h"

namespace boats {

// Gives about one in four of its places a PerchedGull, which starts high above it and a little to its left.
class GullSpawner : public Component {
 public:
  std::vector<Template> _birds;
  std::vector<Object> _target;
  float yOffset = 0;

  void Generate();
  void OnFirstFrame() override;

 private:
  bool _isGenerated = false;
};

class BirdToBuoy : public GullSpawner {};
class GullsOnWaterPooler : public GullSpawner {};

}  // namespace boats
