#pragma once

#include "common/prelude.h"

namespace boats {

// Rockets over the finish port from the finish line on, and fountains on its quay as the hero jumps ashore.
void AddFireworks(Object parent);

}  // namespace boats
