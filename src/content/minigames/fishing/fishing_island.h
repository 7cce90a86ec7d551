#pragma once

#include "common/prelude.h"

namespace boats {

Template FishingIsland();

}  // namespace boats
