#pragma once

#include "content/boats/boat_design.h"

namespace boats {

// The whole boat, ready to be chosen: body, look, sounds, particles and cargo zone.
Object MakeBoat(const BoatDesign& design);

std::vector<Template> BoatTemplates();

}  // namespace boats
