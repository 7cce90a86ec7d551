#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"

// What the menus' pictures share: their camera, and their ways of moving and of answering a finger.
namespace boats {

// A camera at the origin that shows at least `leastView` of the world.
Object AddMenuCamera(Vec2 leastView, Color background);

Clip Loop(float length, std::vector<Track> tracks);
// A squash and a spring back of the whole object, with a hop of that height and happy eyes.
Clip Bounce(float hop);

// A finger that lands on the box, given in the object's own space, plays the sound and raises the button's `onPress`.
Handle<Button> AddTapArea(Object object, Rect box, std::string_view sound);
// Loops `idle`, and plays `answer` over it, as the state "Jumping", each time that state is asked for.
Handle<Animator> AddIdleAndJump(Object object, Clip idle, Clip answer);
// Both together for a picture or a rig: it idles, and bounces and sounds when touched.
void MakePlayful(Object object, Rect box, std::string_view sound, Clip idle, float hop = 0);

}  // namespace boats
