#pragma once

#include "support/player.h"

// Playing on the open helicopter island.
namespace boats {

Object TheHelicopter();
// Takes it wherever it has drifted, and keeps the finger down.
void SteerHelicopter(Player& player, const Spot& to, float seconds);
// From any height, until the island has closed. The finger must be down, and is lifted.
void LandHelicopter(Player& player);

}  // namespace boats
