#pragma once

#include "common/prelude.h"
#include "engine/animation/state_machine.h"

// The motions that many drawings share. A face is `eyes-open`, `eyes-closed`, `mouth` and `mouth-open`.
namespace boats {

Clip Loop(float length, std::vector<Track> tracks);
// For an Angle track: an even turn.
Curve Turning(float degrees, float seconds);
Track Shown(std::string part, bool shown = true);
// A squash and a spring back of the whole object, with a hop of that height and happy eyes.
Clip Bounce(float hop);

Clip WithEyesShut(Clip clip);
Clip WithEyesShut(Clip clip, float from, float to);
Clip WithMouthOpen(Clip clip);
Clip WithMouthOpen(Clip clip, float from, float to);

// A blink that narrows the open eyes, and so needs no closed ones.
Track Blink(float time = 1.6f, float narrowest = 0.1f);
// A loop of that length in which the eyes close once.
Clip Blinking(float seconds);
// Adds a layer that blinks, and starts another.
void AddBlinking(StateMachine& machine);

}  // namespace boats
