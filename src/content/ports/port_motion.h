#pragma once

#include "common/prelude.h"
#include "engine/animation/state_machine.h"

namespace boats {

// Keeps a rig's parts moving for ever, each as the first word of its id says: "sway-fern" sways, "rise-2" rises.
void AnimateByPartNames(Object rig);

// The two leaves of a boathouse door. Its clips raise "Swing" as they begin to move.
StateMachine GarageDoorMachine();

}  // namespace boats
