#pragma once

#include "common/constants_boat.h"
#include "engine/water/water.h"
#include "shell/outdoor/out_door_boats.h"

namespace boats {

// What the rows stand on. It lies in the world, so that boats can hang under its rectangles.
Object MakeBoatRowCanvas();
// Empty and switched off, until the carousel shows it.
Handle<OutDoorBoats> AddBoatRow(Object canvas, Handle<Water> water);
Handle<ObjectsPool> MakeBoatPool(GarageNameEnum garage);

}  // namespace boats
