#pragma once

#include "common/prelude.h"

// What island games have in common.
namespace boats {

// The boat only rises and falls at its berth. A current nearby would carry it off, and so would a finger that plays
// the game, since that is also on the sea or the sky. The attraction beyond the island is put away meanwhile.
void KeepBoatStillWhileOpen(Object island);

}  // namespace boats
