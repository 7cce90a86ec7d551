/*
 * Moves pupils towards a target within their sockets, for scenery that watches the hero and for
 * the hero's own eyes.
 */
#include "ride/hero/stalking_eyes.h"

#include "engine/tween/tweens.h"
#include "ride/hero/hero.h"

namespace boats {

void Eye::Follow(Vec2 target, float speed) const {
  const Vec2 pupil = eye.Position2D();
  // With a radius of 0.5 and a target 3 to the right, the goal is 0.5 right of the socket. At
  // speed 5 a frame of 0.02 s covers a tenth of the way there.
  const Vec2 goal = eyeParent.Position2D() + ClampLength(target - pupil, radiusOfMovement);
  eye.SetPosition(Lerp(pupil, goal, Time::Delta() * speed));
}

void StalkingEyes::OnCreate() {
  _canStalk = false;
  OnStartStalking.AddOnce(&StalkingEyes::StartStalking);
}

void StalkingEyes::OnDestroy() { OnStartStalking.Remove(&StalkingEyes::StartStalking); }

void StalkingEyes::OnFrame() {
  if (!_canStalk || !Hero::instance) return;
  for (const Eye& eye : eyes) eye.Follow(Hero::instance->object.Position2D(), eyeSpeed);
}

void HeroStalkingEyes::OnCreate() {
  _canStalk = false;
  _hero = object.Get<Hero>();
  SetEnabled(false);
}

void HeroStalkingEyes::OnFrame() {
  // Outside this state the pupils are left where they are.
  if (!_canStalk || !_target || !_hero->IsIn(_hero->_followingInside)) return;
  for (const Eye& eye : eyes) eye.Follow(_target.Position2D(), eyeSpeed);
}

void HeroStalkingEyes::ResetEyesPosition(float resetDuration) {
  for (const Eye& eye : eyes) {
    Tweens::Kill(eye.eye);
    Tweens::LocalMove(eye.eye, Vec3(0), resetDuration);
  }
}

void HeroStalkingEyes::ResetEyes() {
  for (const Eye& eye : eyes) {
    Tweens::Kill(eye.eye);
    eye.eye.SetLocalPosition(Vec3(0));
  }
}

}  // namespace boats
