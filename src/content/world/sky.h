#pragma once

#include "common/prelude.h"
#include "engine/render/material.h"

namespace boats {

// What the time of day works on.
struct Sky {
  Object gradient;   // Its material has "_ColorTop", "_ColorMidTop", "_ColorMidBot" and "_ColorBot".
  Object sun;        // Stays on the screen.
  Object clouds;     // A parallax layer.
  Material farLand;  // Its colour is the colour of all far land.
};

// By day.
Sky AddSky(Object parent);

}  // namespace boats
