#pragma once

#include "ride/sky/day_night_controller.h"

namespace boats {

// Fair-weather clouds at three distances, handed to the controller and its daylight.
void AddClouds(Object parent, Handle<DayNightController> controller);

}  // namespace boats
