#pragma once

#include "common/prelude.h"
#include "engine/animation/state_machine.h"
#include "ride/zones/on_boat_detected.h"

// What the zones' recipes have in common.
namespace boats {

// A root on the water's level whose children are off while it is out of sight.
Object MakeZone(std::string name, float length);
// The same, and nothing is scattered over its length.
Object MakeClearedZone(std::string name, float length);
// A child at the middle of the box, with a trigger of that size.
Object AddArea(Object zone, std::string name, Rect box);
// Plays the clip as the boat enters the area.
Handle<OnBoatDetected> AddGreeting(Object area, std::string_view clip);
// The picture springs and sounds under a finger that lands in the box, which still pushes the boat.
void AnswerTouch(Object picture, Rect box, std::string_view clip);

// Adds a layer that blinks, and starts another.
void AddBlinking(StateMachine& machine);
Clip WithEyesShut(Clip clip);

}  // namespace boats
