#pragma once

#include <vector>

#include "common/prelude.h"

// What lies between the islands. To add something to the roads, add a row to a table in road_scatter.cpp.
namespace boats {

class RandomGenerationOffIslands;

// Toys and small props, at the height that their templates give them.
Handle<RandomGenerationOffIslands> AddWaterScatter(Object parent);
Handle<RandomGenerationOffIslands> AddIsletScatter(Object parent, Object horizon);

// One entry for each zone or other large thing of a road; a sand piece has room for one.
std::vector<Template> Attractions();

}  // namespace boats
