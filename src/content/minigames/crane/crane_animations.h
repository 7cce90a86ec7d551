#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/animation/state_machine.h"

namespace boats {

// The hero at the levers: works while "Crane" is set, and pulls once on "Move".
std::shared_ptr<const StateMachine> CraneDriverStates();
// Triggers "Hello", "Funny", "Sad" and "Touch"; each raises an event of its name.
StateMachine CargoShipStates();
// The gantry and the hook blink, and are glad on the trigger "Glad".
StateMachine CraneFaceStates();
Clip SwipeHintClip();

}  // namespace boats
