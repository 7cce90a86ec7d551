#pragma once

#include <vector>

#include "ride/islands/islands_generation.h"

namespace boats {

// Files each port's list of islands as a resource, and says where.
std::vector<IslandGeneratorPrefab> RegisterIslandLists();

}  // namespace boats
