#pragma once

#include "support/player.h"

// Calm play that shows whether the game can still be played. Each throws at a dead end.
namespace boats::playtest {

// Opens the open island afresh and plays a round of its game, if it has one.
void CheckIslandCanBePlayed(Player& player);
void CheckBoatCanMove(Player& player);
void CheckWayToMainMenu(Player& player);
void CheckPositionsAreNumbers();

// The template's name of the open island, or "".
std::string OpenIslandName();

}  // namespace boats::playtest
