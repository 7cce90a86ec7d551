#pragma once

#include "shell/outdoor/swipe_scroll.h"
#include "support/player.h"

// The steps of choosing a boat, all by touches. Each throws when the game does not follow.
namespace boats {

const GarageItem& CentreGarage();
// The boat of the shown row that is nearest the middle of the screen; with a name, the nearest of that name.
Object MiddleBoat(std::string_view name = {});

// Until the outdoor scene is up, its centre garage is open and its boats can be chosen.
void AwaitGarage(Player& player);
// By the arrows, the shortest way.
void TurnTo(Player& player, GarageNameEnum garage);
// From the outdoor scene, or the switch to it, to the map.
void PickBoat(Player& player, const std::string& name);

}  // namespace boats
