#pragma once

#include "common/constants_boat.h"
#include "common/prelude.h"
#include "ride/hero/hero_tap.h"

// What the recipes of the road's creatures and sights have in common.
namespace boats {

// Two levels below a zone from MakeZone, so that its culling and the object's own switching leave each other alone.
Object AddInhabitant(Object zone, std::string name);
// The same, asleep until the camera first comes near: for what starts something at its first frame.
Object AddSleeper(Object zone, std::string name);

// One of the four heroes who are not on this ride; `which` counts from 0.
GarageNameEnum OtherGarage(int which);
// That hero as a side character, who calls `answer` when tapped.
Handle<HeroTap> AddSideCharacter(Object parent, GarageNameEnum garage, Vec2 feet, int order,
                                 void (HeroTap::*answer)() = &HeroTap::PlayRandom);

}  // namespace boats
