#pragma once

#include "common/prelude.h"

namespace boats {

class GarageAnimations;

// The room, its furniture and the boat's trolley. What slides between departments is entered in `animations`.
void AddWorkshop(Object room, Handle<GarageAnimations> animations);

}  // namespace boats
