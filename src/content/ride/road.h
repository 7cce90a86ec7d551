#pragma once

#include "common/prelude.h"

namespace boats {

// For a ride that is entered without the menus: the tug, waiting behind the door.
void ChooseBoatIfNone();

// The two ports with their heroes, the home button, and the scene's references and progress report.
void AddRoad(Object ceiling);

}  // namespace boats
