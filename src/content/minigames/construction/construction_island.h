#pragma once

#include "common/prelude.h"

namespace boats {

// The boatyard, where a boat is put together from the parts on a conveyor and sails off with the beaver.
Template ConstructionIsland();

}  // namespace boats
