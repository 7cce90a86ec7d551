#pragma once

#include "common/prelude.h"
#include "content/ride/world_layout.h"

// What swims past the angler. Each is a toy that carries a FishingObject.
namespace boats {

// In front of all the scenery under water.
inline constexpr int kSwimmerOrder = Order::kFrontScenery + 5;

std::vector<Template> Catches();
std::vector<Template> Junk();

}  // namespace boats
