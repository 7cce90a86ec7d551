/*
 * Gathers the makers of the props into named lists, and joins these with the two shop islands and
 * the small fish into one list of everything.
 */
#include "content/props/props.h"

#include "content/parts/templates.h"

namespace boats {

std::vector<Template> Slings() { return {{"Catapult", MakeCatapult}, {"PalmSling", MakePalmSling}}; }

std::vector<Template> PropAttractions() {
  return {
      {"Whirlpool", MakeWhirlpool}, {"SnackRaft", MakeSnackRaft}, {"PalmGrove", MakePalmGrove}, {"Urchin", MakeUrchin}};
}

std::vector<Template> Surprises() {
  return {{"GiftBox", MakeGiftBox}, {"FloatingEgg", MakeFloatingEgg}, {"Balloons", MakeBalloons}, {"Cake", MakeCake}};
}

// The two shop islands are single templates, so they are wrapped in a list of their own before
// joining.
std::vector<Template> AllProps() {
  return Joined({{ToyShopIsland(), SweetShopIsland()}, Slings(), PropAttractions(), Surprises(), SmallFish()});
}

}  // namespace boats
