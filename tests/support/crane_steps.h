#pragma once

#include "minigames/crane/hook.h"
#include "support/player.h"

// Playing the crane game on the open island. Each step throws when the game does not follow.
namespace boats {

Handle<Hook> TheCraneHook();
// Until the hook has a block and is back at its resting height.
void FetchBlockByTap(Player& player);
// Until the block lies on the deck, `x` from the middle of the ship.
void LoadBlockByTaps(Player& player, float x);
void LoadBlockByDragging(Player& player, float x);
void SwipeShip(Player& player, float distance = 3);

}  // namespace boats
