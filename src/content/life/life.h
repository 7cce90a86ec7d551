#pragma once

#include "common/prelude.h"

namespace boats {

// The road's birds, sea creatures, other boats and fireworks. Call it after the camera.
void AddLife();

std::vector<Template> LifeTemplates();

}  // namespace boats
