#pragma once

#include "content/outdoor/garage_table.h"
#include "shell/outdoor/garage_menu_object.h"

namespace boats {

// The building with its gate, its surroundings, its hero and its gulls.
Handle<GarageMenuObject> MakeGarage(const GarageDesign& design);

}  // namespace boats
