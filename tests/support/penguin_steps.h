#pragma once

#include "minigames/penguins/penguin_drag.h"
#include "minigames/penguins/penguin_drop.h"
#include "support/player.h"

// Playing on the open penguin island.
namespace boats {

// By what it wears.
Handle<PenguinDrag> PenguinWith(const std::string& outfit);
std::vector<Handle<PenguinDrop>> FreeSpots();
// Ends as the finger lifts.
void CarryPenguin(Player& player, Handle<PenguinDrag> penguin, const Spot& to);
void SeatPenguin(Player& player, Handle<PenguinDrag> penguin, Handle<PenguinDrop> spot);

}  // namespace boats
