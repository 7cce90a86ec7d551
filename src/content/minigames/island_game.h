#pragma once

#include "common/prelude.h"

// What island games have in common.
namespace boats {

// A finger that plays the game is also on the sea or the sky, where it would push the boat off its berth.
void KeepBoatStillWhileOpen(Object island);

}  // namespace boats
