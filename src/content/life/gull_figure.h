#pragma once

#include "common/prelude.h"
#include "engine/animation/clip.h"

namespace boats {

// A gull, 2 x 1.8, with its origin under its feet. Its Animator starts in flight and follows the bools "stateIdle",
// "stateLanding" and "stateFlight".
Object MakeGullFigure(Object parent, int order);

// Its looping clips, for a "birds/gull" rig with a state machine of its own.
Clip GullFlight();
Clip GullLanding();
Clip GullPerched();

}  // namespace boats
