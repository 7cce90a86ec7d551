#pragma once

#include <memory>

#include "content/heroes/hero_act.h"
#include "engine/animation/state_machine.h"

namespace boats {

// The one state machine of all heroes and hero figures. Its states are the acts of the three *_acts.cpp tables: Play
// any of them by name. One that does not loop ends in "Idle"; "Rising", "Falling" and "Dangling" go on until another
// is played; the other loops last as long as their parameter is set.
std::shared_ptr<const engine::StateMachine> HeroStates();

// For a game whose hero has states of its own. The first act is where it starts.
void AddActs(StateMachine& machine, const std::vector<HeroAct>& acts);
// Call it last: every act that does not loop ends in the first, and breathing and blinking go on under them all.
void AddSignsOfLife(StateMachine& machine);

}  // namespace boats
