#pragma once

#include "common/prelude.h"

namespace boats {

// What flies from under a painting finger, in the paint's colour. The painter looks for its defaults among these, in
// the folder "Colvane".
std::vector<Template> PaintParticles();

}  // namespace boats
