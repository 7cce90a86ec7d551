#pragma once

#include <memory>

#include "engine/animation/state_machine.h"

namespace boats {

// The one state machine of all heroes and hero figures. Its states are the acts of the three *_acts.cpp tables: Play
// any of them by name. One that does not loop ends in "Idle"; "Rising", "Falling" and "Dangling" go on until another
// is played; the other loops last as long as their parameter is set.
std::shared_ptr<const engine::StateMachine> HeroStates();

}  // namespace boats
