#pragma once

#include "common/prelude.h"

namespace boats {

// For an object with a solid piece of the seabed.
void AddSandSpray(Object floor);

}  // namespace boats
