#pragma once

#include "common/prelude.h"

namespace boats {

// A frog afloat beside the road, who waves flags and throws stars while the boat is near. Its origin is on the water.
Template CheeringFrog();

}  // namespace boats
