#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "ride/sky/day_night_controller.h"

namespace boats {

// Stars, constellations, moon, fireflies and crickets, handed to the controller.
void AddNightSky(Object parent, Handle<DayNightController> controller);

// Notes that agree with each other in any order.
std::vector<AudioClip> StarChimes();

}  // namespace boats
