/*
 * Makes the camera, clips and touch answers that menu pictures share. MakePlayful joins them: the
 * object loops its idle clip, and a press on its box plays the sound and sets the trigger that
 * runs a Bounce on the animator's second layer.
 */
#include "content/menus/menu_props.h"

#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "shell/camera/view_fitting.h"

namespace boats {

Object AddMenuCamera(Vec2 leastView, Color background) {
  const Object object = Object::Create("Main Camera");
  object.Add<Camera>()->backgroundColor = background;
  object.Add<CameraFit>()->leastView = leastView;
  return object;
}

Clip Loop(float length, std::vector<Track> tracks) {
  return {.length = length, .loop = true, .tracks = std::move(tracks)};
}

// With a hop of 0.5 the object is at 0.5 at 0.3 s, dips to -0.06 at 0.56 s and rests at 0.7 s.
// With 0 it only squashes and shuts its eyes.
Clip Bounce(float hop) {
  return {.length = 0.7f,
          .tracks = {{"", Property::ScaleX, {{0, 1}, {0.08f, 1.15f}, {0.22f, 0.95f}, {0.4f, 1}}},
                     {"", Property::ScaleY, {{0, 1}, {0.08f, 0.85f}, {0.22f, 1.08f}, {0.4f, 1}}},
                     {"", Property::Y, {{0.06f, 0}, {0.3f, hop}, {0.56f, -0.12f * hop}, {0.7f, 0}}},
                     {"eyes-open", Property::Active, OffBetween(0, 0.65f)},
                     {"eyes-closed", Property::Active, OnBetween(0, 0.65f)}}};
}

Handle<Button> AddTapArea(Object object, Rect box, std::string_view sound) {
  AddBoxTrigger(object, box.Size(), box.Center());
  const auto button = object.Add<Button>();
  button->onPress.Add(AddSound(object, sound), &Sound::PlaySound);
  return button;
}

Handle<Animator> AddIdleAndJump(Object object, Clip idle, Clip answer) {
  StateMachine machine;
  machine.State("Idle", std::move(idle));
  machine.NextLayer();
  // An empty state to wait in, so the idle below shows undisturbed until the one-shot is
  // triggered.
  machine.State("Calm");
  machine.OneShot("Jumping", std::move(answer), "Jump");
  const auto animator = object.Add<Animator>(std::move(machine));
  animator->randomPhase = true;
  return animator;
}

void MakePlayful(Object object, Rect box, std::string_view sound, Clip idle, float hop) {
  const auto animator = AddIdleAndJump(object, std::move(idle), Bounce(hop));
  AddTapArea(object, box, sound)->onPress.Add(animator, &Animator::SetTrigger, "Jump");
}

}  // namespace boats
