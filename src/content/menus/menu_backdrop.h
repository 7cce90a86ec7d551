#pragma once

#include "engine/water/water.h"

namespace boats {

// A still camera on a sunny sea with islands, fish and a seabed. Gives the water's surface.
engine::Handle<engine::Water> AddMenuBackdrop();

}  // namespace boats
