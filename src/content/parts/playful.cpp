/*
 * Joins tap areas, sounds and animators into pictures that answer a finger. A press raises the
 * button's onPress, which plays the sound and then either springs the picture by a tween or sets a
 * trigger on its animator. The jump sits on a layer of its own, so the idle loop goes on beneath
 * it.
 */
#include "content/parts/playful.h"

#include "content/parts/clips.h"
#include "content/sound/sounds.h"
#include "content/widgets/world_touch.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"

namespace boats {
namespace {

void Spring(Object picture) {
  // A second tap may come in mid-spring. Finishing the running tween first lets the new punch
  // start from the true scale, not from a stretched one.
  Tweens::Complete(picture);
  Tweens::PunchScale(picture, {0.1f, -0.12f, 0}, 0.5f, 7);
}

// The jump joins whichever layer the machine is on, so callers open a fresh layer first.
Handle<Animator> AddJumpingAnimator(Object object, StateMachine machine, Clip jump) {
  machine.OneShot("Jumping", std::move(jump), "Jump");
  const auto animator = object.Add<Animator>(std::move(machine));
  animator->randomPhase = true;
  return animator;
}

}  // namespace

Rect TapBox(std::string_view drawing, float scale) { return FingerSized(Sprite::Find(drawing).Bounds(), scale); }

Handle<Button> AddTapArea(Object object, Rect box, std::string_view sound) {
  AddBoxTrigger(object, box.Size(), box.Center());
  const auto button = object.Add<Button>();
  SoundOn(button->onPress, object, sound);
  return button;
}

void AnswerTouch(Object picture, Rect box, std::string_view clip) {
  AddTapArea(picture, box, clip)->onPress.Add(picture, &Spring, picture);
}

Handle<Animator> AddIdleAndJump(Object object, Clip idle, Clip answer) {
  StateMachine machine;
  machine.State("Idle", std::move(idle));
  machine.NextLayer();
  // A state without a clip, in which the layer rests until a jump.
  machine.State("Calm");
  return AddJumpingAnimator(object, std::move(machine), std::move(answer));
}

void MakePlayful(Object object, Rect box, std::string_view sound, Clip idle, float hop) {
  const auto animator = AddIdleAndJump(object, std::move(idle), Bounce(hop));
  AddTapArea(object, box, sound)->onPress.Add(animator, &Animator::SetTrigger, "Jump");
}

StateMachine Alive(float length, std::vector<Track> tracks) {
  StateMachine machine;
  machine.State("Idle", Loop(length, std::move(tracks)));
  // This ends by opening a new layer, which is where "Calm" lands.
  AddBlinking(machine);
  machine.State("Calm");
  return machine;
}

Handle<Animator> AddBouncingAnimator(Object object, StateMachine machine, float hop) {
  return AddJumpingAnimator(object, std::move(machine), Bounce(hop));
}

Handle<Button> TriggerOnTouch(Handle<Animator> animator, Rect box, std::string_view sound, std::string trigger) {
  const auto button = AddTapArea(animator->object.AddChild("Touch"), box, sound);
  button->onPress.Add(animator, &Animator::SetTrigger, std::move(trigger));
  return button;
}

}  // namespace boats
