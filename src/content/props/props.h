#pragma once

#include "common/prelude.h"

// The things along the road that answer the boat or a finger. Each is built at its own height and culls itself.
namespace boats {

// Attractions, which need a level sea floor.
Object MakeCatapult();
Object MakePalmSling();
Object MakeWhirlpool();
Object MakeSnackRaft();
Object MakePalmGrove();
Object MakeUrchin();
std::vector<Template> Slings();
std::vector<Template> PropAttractions();

// For the open water between the islands.
Object MakeGiftBox();
Object MakeFloatingEgg();
Object MakeBalloons();
Object MakeCake();
std::vector<Template> Surprises();

// Fish, seahorses and shoals.
std::vector<Template> SmallFish();
// Fills the road with them.
void AddSmallFish(Object parent);

Template ToyShopIsland();
Template SweetShopIsland();

std::vector<Template> AllProps();

}  // namespace boats
