#pragma once

#include "common/prelude.h"

namespace boats {

// Creatures that swim to and fro about their place, alone or as a family.
std::vector<Template> Swimmers();
// Big ones that come out of the deep, travel a stretch of the road and go again.
std::vector<Template> Visitors();

}  // namespace boats
