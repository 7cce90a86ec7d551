#pragma once

#include "common/prelude.h"

namespace boats {

// A trampoline under bunting, on which the hero bounces.
Template TrampolineIsland();

}  // namespace boats
