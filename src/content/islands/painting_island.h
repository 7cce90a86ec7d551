#pragma once

#include "common/prelude.h"

namespace boats {

// The paint shop near the start of every road. It does not open: a tap on it leads to the garage scene.
Template PaintingIsland();

}  // namespace boats
