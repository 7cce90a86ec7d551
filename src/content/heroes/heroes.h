#pragma once

#include <span>

#include "common/constants_boat.h"
#include "common/prelude.h"
#include "engine/animation/state_machine.h"

namespace boats {

// The rise or fall that frightens a hero. A finger cannot lift a boat much faster.
inline constexpr float kFrighteningSpeed = 13;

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
// Without `states` of its own it has HeroStates().
Object MakeHeroFigure(GarageNameEnum garage, Object parent = {}, int order = 0,
                      std::shared_ptr<const StateMachine> states = {});
// The same for someone else who is drawn on the heroes' rig.
Object MakeFigure(const HeroDesign& design, Object parent, int order, std::shared_ptr<const StateMachine> states);

}  // namespace boats
