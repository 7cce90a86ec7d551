#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/animation/state_machine.h"

namespace boats {

// The hero on the trampoline, driven by TrampolineHeroController's parameters.
std::shared_ptr<const StateMachine> TrampolineHeroStates();

}  // namespace boats
