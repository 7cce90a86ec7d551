#pragma once

#include <string_view>

#include "common/prelude.h"

// What island games have in common.
namespace boats {

// While the island is open, this loop plays in place of the ride's music.
void AddIslandTune(Object island, std::string_view clip);
// A finger that plays the game is also on the sea or the sky, where it would push the boat off its berth.
void KeepBoatStillWhileOpen(Object island);

}  // namespace boats
