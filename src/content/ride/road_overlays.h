#pragma once

#include "common/prelude.h"

namespace boats {

// The green button with the pointing hand, which invites the child to sail.
void AddStartButton();
// The camera's flash and the finish photograph, on a canvas of their own.
void AddPhotograph();

}  // namespace boats
