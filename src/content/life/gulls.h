#pragma once

#include "common/prelude.h"

namespace boats {

// The start port hands it to the boat.
Object MakeBoatGull();

// It rings for the boat and for a finger, and gulls may land on it.
Template BellBuoy();
// A stretch of water on which gulls may settle.
Template GullWaters();

}  // namespace boats
