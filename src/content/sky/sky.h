#pragma once

#include "common/prelude.h"
#include "engine/render/material.h"

namespace boats {

// The sky and its times of day along the road; after the camera and the sea. Gives the material of the far land, whose
// colour follows the sky.
Material AddSky(Object parent);

}  // namespace boats
