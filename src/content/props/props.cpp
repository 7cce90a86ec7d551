#include "content/props/props.h"

namespace boats {

std::vector<Template> Slings() { return {{"Catapult", MakeCatapult}, {"PalmSling", MakePalmSling}}; }

std::vector<Template> PropAttractions() {
  return {
      {"Whirlpool", MakeWhirlpool}, {"SnackRaft", MakeSnackRaft}, {"PalmGrove", MakePalmGrove}, {"Urchin", MakeUrchin}};
}

std::vector<Template> Surprises() {
  return {{"GiftBox", MakeGiftBox}, {"FloatingEgg", MakeFloatingEgg}, {"Balloons", MakeBalloons}, {"Cake", MakeCake}};
}

std::vector<Template> AllProps() {
  std::vector<Template> all = {ToyShopIsland(), SweetShopIsland()};
  for (const auto& family : {Slings(), PropAttractions(), Surprises(), SmallFish()}) {
    all.insert(all.end(), family.begin(), family.end());
  }
  return all;
}

}  // namespace boats
