#pragma once

#include "common/prelude.h"

namespace boats {

// A giraffe of a crane, a pile of blocks, and a ship that wants them.
Template CraneIsland();

}  // namespace boats
