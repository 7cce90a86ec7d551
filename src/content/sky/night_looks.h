#pragma once

#include "common/prelude.h"
#include "ride/sky/night_mode.h"

namespace boats {

// Lights the windows of a kit picture at night, if it has any.
void AddLamps(Object piece, std::string_view picture, int order);
// For the shadowy shapes under water, which the ordinary night tint would leave no darker than the sea.
void DeepenAtNight(Object shape);
// Makes the parts named "night" below a port ready to be lit by its NightMode.
NightMode::RecolorSprites UnlitLamps(Object port);

}  // namespace boats
