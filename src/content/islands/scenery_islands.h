#pragma once

#include <vector>

#include "common/constants_boat.h"
#include "common/prelude.h"

// Islands that stand farther back, in a little haze, and do not open.
namespace boats {

// The port's landmark, with an islet on each side; it takes the room of three islands.
Template BigIslandOf(PortNameEnum port);
// Small ones for the gaps.
std::vector<Template> IsletsOf(PortNameEnum port);

}  // namespace boats
