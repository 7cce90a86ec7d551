#pragma once

#include "common/prelude.h"

namespace boats {

class LinkPositionCamera;

Handle<LinkPositionCamera> AddRideCamera();

// Everything between the two ports but the water itself: sky, far land, reef, seabed, waves, islands with their
// buttons, and what is scattered between them. The camera, the sea, the scene's UI and the BoatsManager must be there.
void AddScenery();

}  // namespace boats
