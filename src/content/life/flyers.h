#pragma once

#include "common/prelude.h"

namespace boats {

// Songbirds and butterflies that circle over their place, and loop the loop when tapped.
std::vector<Template> Flyers();
// Five songbirds that set off along the road as the boat comes near.
Template Flock();

}  // namespace boats
