/*
 * Brings the face on a garage front to life: it blinks and bobs its hat, does a trick with a voice
 * when touched, and follows gulls with its pupils. InteractiveObject is given the names of the
 * tricks, the animator plays them, and their Voice event sounds the AudioSource.
 */
#include "content/outdoor/garage_face.h"

#include "content/parts/clips.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "shell/behaviours/interactive_object.h"
#include "shell/behaviours/motion.h"

namespace boats {
namespace {

using enum Property;

constexpr Rect kFace{{-4, 3.5f}, {4, 8.6f}};
constexpr Rect kFieldOfView{{-11, 0}, {11, 11}};
constexpr float kLookingAtTheBoats = -80;
constexpr const char* kVoiceEvent = "Voice";

Clip Trick(std::vector<Track> tracks) {
  // The eyes open at 0.7 s, before the trick ends at 0.8 s.
  return WithEyesShut({.length = 0.8f, .tracks = std::move(tracks), .events = {{0.01f, kVoiceEvent}}}, 0, 0.7f);
}

StateMachine FaceStates() {
  constexpr float kCycle = 4.2f, kBlink = 3;
  StateMachine machine;
  machine.State("Idle", WithEyesShut(Loop(kCycle, {{"hat", Y, Sine(0.035f, kCycle, 0, 2)}}), kBlink, kBlink + 0.14f));
  // Tricks have a layer of their own, so the idle loop keeps its time beneath them. Calm has no
  // clip and so moves nothing.
  machine.NextLayer();
  machine.State("Calm");
  machine.OneShot("Wiggle", Trick({{"hat", Angle, {{0, 0}, {0.12f, 5}, {0.3f, -5}, {0.48f, 3}, {0.7f, 0}}}}), "Wiggle");
  machine.OneShot("Hop", Trick({{"hat", Y, {{0, 0}, {0.2f, 0.55f}, {0.42f, -0.1f}, {0.6f, 0}}}}), "Hop");
  machine.OneShot(
      "Giggle",
      Trick({{"", ScaleY, {{0, 1}, {0.1f, 0.97f}, {0.25f, 1.04f}, {0.4f, 0.98f}, {0.55f, 1.02f}, {0.7f, 1}}}}),
      "Giggle");
  return machine;
}

// Each pupil is drawn to the right of its pivot, so that turning it points it anywhere.
void WatchGulls(Object front) {
  const Object lookout = front.Parent().AddChild("Lookout");
  // The trigger is 22 wide and 11 high, centred at (0, 5.5).
  AddBoxTrigger(lookout, kFieldOfView.Size(), kFieldOfView.Center());
  const auto look = lookout.Add<LookAtTransform>();
  look->_mainPivot = front.Part("eyes-open");
  look->_eyesPivot = {front.Part("pupil-left"), front.Part("pupil-right")};
  look->_pupilReaction = 0.25f;
  look->_targetTag = kGullTag;
  for (const Object pupil : look->_eyesPivot) pupil.SetLocalAngle(kLookingAtTheBoats);
}

}  // namespace

Handle<Animator> AnimateGarageFace(Object front, Handle<AudioSource> voice) {
  const auto animator = front.Add<Animator>(FaceStates());
  animator->On(kVoiceEvent, voice, &AudioSource::Play);
  AddBoxTrigger(front, kFace.Size(), kFace.Center());
  // These must match the names given to OneShot in FaceStates.
  front.Add<InteractiveObject>()->_states = {"Wiggle", "Hop", "Giggle"};
  WatchGulls(front);
  return animator;
}

}  // namespace boats
