#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"

// How a picture answers a finger. These use pointer events, so the same finger still pushes the boat.
namespace boats {

// The painted box of a drawing that is shown at `scale`, widened for small fingers.
Rect TapBox(std::string_view drawing, float scale = 1);
// A finger that lands on the box, given in the object's own space, plays the sound and raises the button's `onPress`.
Handle<Button> AddTapArea(Object object, Rect box, std::string_view sound);
// The same for a picture without an animator: it springs under the finger.
void AnswerTouch(Object picture, Rect box, std::string_view clip);

// Loops `idle`, and plays `answer` over it, as the state "Jumping", on each trigger "Jump".
Handle<Animator> AddIdleAndJump(Object object, Clip idle, Clip answer);
// A tap area and that animator together: the picture idles, and bounces and sounds when touched.
void MakePlayful(Object object, Rect box, std::string_view sound, Clip idle, float hop = 0);

// One state that loops `tracks`, and a layer that blinks. What is added next is a further layer, which starts calm.
StateMachine Alive(float length, std::vector<Track> tracks);
// Adds the state that the trigger "Jump" plays: a bounce with happy eyes.
Handle<Animator> AddBouncingAnimator(Object object, StateMachine machine, float hop = 0);
// A finger that lands in the box, given in the space of the animator's object, sets the trigger and plays the sound.
Handle<Button> TriggerOnTouch(Handle<Animator> animator, Rect box, std::string_view sound,
                              std::string trigger = "Jump");

}  // namespace boats
