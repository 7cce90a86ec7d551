#pragma once

#include "common/prelude.h"

namespace boats {

Template PinataIsland();

}  // namespace boats
