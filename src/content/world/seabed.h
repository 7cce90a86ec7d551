#pragma once

#include "common/prelude.h"

namespace boats {

// The solid sea floor from end to end, in pieces that are shuffled for each road, with their plants and spawn points.
void AddSeabed(Object parent);

}  // namespace boats
