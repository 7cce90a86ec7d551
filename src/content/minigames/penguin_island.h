#pragma once

#include "common/prelude.h"

namespace boats {

// An iceberg and a floe, with four penguins and six places to put them.
Template PenguinIsland();

}  // namespace boats
