#pragma once

#include "ride/islands/island.h"
#include "support/player.h"

// Calm play that shows whether the game can still be played. Each throws at a dead end.
namespace boats::playtest {

// Opens the open island afresh and plays a round of its game, if it has one.
void CheckIslandCanBePlayed(Player& player);
void CheckBoatCanMove(Player& player);
void CheckWayToMainMenu(Player& player);
void CheckPositionsAreNumbers();

// Empty for none.
std::string TemplateNameOf(Handle<Island> island);

}  // namespace boats::playtest
