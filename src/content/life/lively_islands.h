#pragma once

#include "common/prelude.h"

namespace boats {

// A crab that drums for two listeners.
Template BandIsland();
// A machine that hands out treats without end.
Template TreatIsland();

}  // namespace boats
