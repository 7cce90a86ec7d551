#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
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
// The same, and it sets the animator's trigger.
void TriggerOnBoat(Handle<Animator> animator, Object area, std::string_view sound, std::string trigger = "Jump");

}  // namespace boats
