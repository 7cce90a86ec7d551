#pragma once

#include <span>

#include "common/constants_boat.h"
#include "common/prelude.h"

namespace boats {

struct HeroDesign {
  GarageNameEnum garage;
  const char* name;
  const char* drawing;
  float voicePitch;
};

std::span<const HeroDesign> AllHeroes();

// The hero of the ride, with its origin at Hero::kOriginHeight above its feet.
Template HeroTemplate(GarageNameEnum garage);
std::vector<Template> HeroTemplates();

// The same hero as a puppet for menus and island games: 2 x 2.6, with its origin at its feet, and with a SortingGroup,
// an Animator (see hero_states.h) and a voice on its root. Things to hold go under Part("arm-back") or "arm-front".
Object MakeHeroFigure(GarageNameEnum garage, Object parent = {}, int order = 0);
Template HeroFigureTemplate(GarageNameEnum garage);

}  // namespace boats
