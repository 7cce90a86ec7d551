#pragma once

#include "common/prelude.h"

namespace boats {

// Lights the windows of a kit picture at night, if it has any.
void AddLamps(Object piece, std::string_view picture, int order);
// Makes the parts named "night" below a port ready to be lit by its NightMode.
void AddNightMode(Object port);

}  // namespace boats
