#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// Each is a stretch of road round its origin, with a bank of clouds and what falls from them.
std::vector<Template> WeatherTemplates();
// After the BoatsManager, whose start port it reads.
void AddWeather(Object parent);

}  // namespace boats
