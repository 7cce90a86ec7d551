#pragma once

#include "common/prelude.h"
#include "engine/animation/clip.h"

namespace boats {

class GarageAnimations;

// A loop of that length in which a rig blinks once.
Clip Blinking(float seconds);

// The room, its furniture and the boat's trolley. What slides between departments is entered in `animations`.
void AddWorkshop(Object room, Handle<GarageAnimations> animations);

}  // namespace boats
