#pragma once

#include "common/prelude.h"

namespace boats {

// The airfield, from whose pad the child flies the hero about the sky.
Template HelicopterIsland();

}  // namespace boats
