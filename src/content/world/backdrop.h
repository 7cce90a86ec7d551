#pragma once

#include "common/prelude.h"
#include "engine/render/material.h"

// The parallax layers behind and before the road. Far land and front scenery follow the road's start port.
namespace boats {

void AddFarLand(Object parent, Material colour);
void AddReef(Object parent);
void AddFrontScenery(Object parent);

}  // namespace boats
