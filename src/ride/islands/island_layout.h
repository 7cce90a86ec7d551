#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// An island that a road may have.
struct Generable {
  Template obj;
  bool isConsistently = false;         // Placed before the shuffled rest, in list order.
  Vec2 positionMinMax{-10000, 10000};  // Its spawn point's x lies strictly between these.
  bool pasted = false;
};

struct PlacedIsland {
  Generable entry;
  Vec3 position{0};
};

// Where a road's islands stand, in the order in which they were placed. It outlives its scene.
using IslandLayout = std::vector<PlacedIsland>;

}  // namespace boats
