// The boat's scripted moves: the launch, tows and the finish.
#include "engine/render/line_renderer.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_sound_on_water.h"
#include "ride/boat/boat_sounds.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/hero/hero.h"
#include "ride/hero/hero_eat.h"
#include "ride/sea/pooling_water_bubbles.h"
#include "shell/camera/link_position_camera.h"

namespace boats {
namespace {

constexpr float kLaunchSeconds = 1;
constexpr float kHeroJumpPower = 3;
constexpr float kHeroJumpSeconds = 1;
constexpr Vec2 kHeroLandingForce{0, 15};
constexpr float kArrivalDistance = 0.1f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void BoatDrag::Run(float toPos_x, float toPos_y, Action onComplete) {
  UserPreferences::Instance()->OnMove = true;
  instance = this;
  isBoatSelected = true;
  if (const auto line = object.GetInChildren<LineRenderer>()) line->SetEnabled(true);
  JointMove(toPos_x, toPos_y, kLaunchSeconds, 0, true, false);
  HeroEat::Allow(false);
  if (boatSounds) boatSounds->EnableAudio();
  LinkCamera(true);
  if (drop) drop->object.SetActive(true);
  if (bubbles) bubbles->object.SetActive(true);
  StartRoutine(TakeHeroAboard(onComplete));
}

Routine BoatDrag::TakeHeroAboard(Action onJump) {
  // As long as the launch tow, so that the hero jumps when the boat is due in place, at 1 second,
  // and is due aboard at 2.
  co_await Seconds(kLaunchSeconds);
  if (Hero::instance) {
    const Object deck = _heroParent ? _heroParent : object;
    Hero::instance->Jump(heroPosition.LocalPosition(), kHeroJumpPower, kHeroJumpSeconds, deck, true);
  }
  onJump();
  co_await Seconds(kHeroJumpSeconds);
  // Applied at the hero's place, not the centre of mass, so that the landing can tilt the boat as
  // well as lift it.
  rigid->AddForceAtPosition(kHeroLandingForce, heroPosition.Position2D());
  HeroEat::Allow(true);
  UserPreferences::Instance()->OnMove = false;
  isTouchable = true;
}

void BoatDrag::Finish() {
  // The static instance stays set after this; isBoatSelected is what tells a finished ride from a
  // running one.
  isTouchable = false;
  isBoatSelected = false;
  HeroEat::Allow(false);
  if (boatSounds) boatSounds->DisableAudio();
  if (boatSound) boatSound->DisableAudio();
}

void BoatDrag::JointMove(float toPos_x, float toPos_y, float duration, float enableDelay, bool byY, bool jointEnabled,
                         Curve curve) {
  // Before the active check, so that the old tow ends even when the boat is inactive and no new
  // one can start.
  StopRoutine(jointMoveCoroutine);
  if (!object.ActiveInHierarchy()) return;
  jointMoveCoroutine = StartRoutine(Tow({toPos_x, toPos_y}, duration, enableDelay, byY, jointEnabled, curve));
}

void BoatDrag::JointMove() {
  StopRoutine(jointMoveCoroutine);
  joint->SetEnabled(false);
}

Routine BoatDrag::Tow(Vec2 to, float duration, float enableDelay, bool byY, bool jointEnabled, Curve curve) {
  // Remembered, so that a boat untouchable before the tow is not made touchable by it.
  const bool wasTouchable = std::exchange(isTouchable, false);
  joint->SetEnabled(true);
  rigid->freezeRotation = true;

  // From (0, 0) to (10, 4), halfway is (5, 2) with byY and (5, 4) without.
  const Vec2 from = byY ? joint->target : WithY(joint->target, to.y);
  // A zero duration skips the loop, and with it the division by duration; the target then stays
  // put.
  for (float elapsed = 0; elapsed < duration;) {
    co_await NextPhysicsStep();
    // Capped, so that the last step asks for a share of exactly 1 and not beyond.
    elapsed = std::min(elapsed + Time::kPhysicsStep, duration);
    joint->target = Lerp(from, to, curve.Empty() ? elapsed / duration : curve.Evaluate(elapsed / duration));
    // Judged by x alone, so the tow can end before its time is up.
    if (isNearlyEqual(joint->target.x, to.x, kArrivalDistance)) break;
  }

  co_await Seconds(enableDelay);
  if (wasTouchable) {
    isTouchable = true;
    rigid->freezeRotation = false;
  }
  // Gives the boat, which trails the target, time to catch up before the spring may go off.
  co_await Seconds(kSettleSeconds);
  joint->SetEnabled(jointEnabled || (isTouchable && isDraging));  // A finger may have taken the boat meanwhile.
}

void BoatDrag::LinkCamera(bool fade) {
  if (LinkPositionCamera::Instance) LinkPositionCamera::Instance->SetTarget(object, fade);
}

}  // namespace boats
