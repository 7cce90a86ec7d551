#pragma once

#include "common/prelude.h"

namespace boats {

// Things that the hero meets on the road, each built on the water's level: an octopus that watches it, berries that it
// snacks on, and a balloon that drops it a toy.
std::vector<Template> SeaFriends();

}  // namespace boats
