#pragma once

#include "engine/water/water.h"

namespace boats {

// A still camera on a sunny sea with islands, fish and a seabed. Gives the water's surface.
engine::Handle<engine::Water> AddMenuBackdrop();

// A smiling sun that answers a touch.
void AddMenuSun(engine::Object parent);

}  // namespace boats
