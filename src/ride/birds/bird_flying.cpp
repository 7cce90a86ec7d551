/*
 * Flies a gull to the boat while the player leaves it alone, and away again on a touch.
 * InitializeBird places it off to one side and allows the visit; from then on OnFrame compares
 * `_isTouched` with `_isFlyingToBoat` and starts a flight when they call for one. Each flight is a
 * chain of tweens: GoToBoat leads to Land, and FlyOut to FlyAway.
 */
#include "ride/birds/bird_flying.h"

#include "engine/tween/tweens.h"
#include "ride/birds/facing.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat_data.h"
#include "ride/hero/hero.h"
#include "ride/road/finish.h"
#include "shell/scenes/scene_transition.h"
#include "shell/sound/sounds_player.h"

namespace boats {
namespace {

// From the bird place, for a gull that faces right.
constexpr Vec2 kWaitingPlace{-25, 20};
constexpr Vec2 kAwayPlace{22, 25};
constexpr float kTakeOffLift = 1.6f;
constexpr float kApproachSeconds = 3;
constexpr float kHopSeconds = 1.2f;
constexpr float kAwaySeconds = 5;

Object BirdPlace() {
  const auto boat = BoatData::CurrentBoat();
  return boat ? boat->birdPlace : nullptr;
}

bool MayVisitBoat() {
  const Handle<BoatDrag> boat = BoatData::CurrentBoat();
  // A missing hero does not forbid the visit; only one under water does.
  return boat && boat->isBoatSelected && !boat->isDraging && !(Hero::instance && Hero::instance->isUnderWater);
}

}  // namespace

void BirdFlying::OnCreate() {
  instance = this;
  _animator = object.Get<Animator>();
}

void BirdFlying::OnFirstFrame() {
  // Without a place on the boat the gull goes before it subscribes to anything.
  if (!BirdPlace()) return DestroyBird();
  Hero::onActivityAction.AddOnce(this, &BirdFlying::Touched);
  Hero::onInactivityAction.AddOnce(this, &BirdFlying::TouchEnded);
  Finish::onFinish.AddOnce(this, &BirdFlying::OnFinish);
  SceneTransition::OnSceneLoadStart.AddOnce(this, &BirdFlying::DestroyBird);
}

void BirdFlying::InitializeBird() {
  if (!BirdPlace()) return;
  object.SetParent(BirdPlace());
  object.SetLocalScale(1);
  const float direction = Random::Chance(0.5f) ? 1 : -1;
  Face(object, direction);
  // Only x is mirrored: a gull facing right waits at (-25, 20), one facing left at (25, 20).
  object.SetLocalPosition(kWaitingPlace * Vec2(direction, 1));
  _canFlyToBoat = true;
}

void BirdFlying::OnFinish() {
  FlyOut();
  DisableBird();
}

void BirdFlying::BirdClick() {
  if (_isFlyingOut) return;
  Touched();  // The hero may hear of this touch only after our frame step, which would call the gull back.
  FlyOut();
  SoundsPlayer::Play(_birdFlyAwaySound);
}

void BirdFlying::OnFrame() {
  // Counts as a touch, so a gull already on its way or landed turns back too.
  if (!_canFlyToBoat || !MayVisitBoat()) _isTouched = true;
  if (_isTouched && _isFlyingToBoat) {
    FlyOut();
  } else if (!_isTouched && !_isFlyingToBoat) {
    GoToBoat();
  }
}

void BirdFlying::GoToBoat() {
  _isFlyingToBoat = true;
  _isFlyingOut = false;
  const float direction = object.Position().x < object.Parent().Position().x ? 1 : -1;
  Face(object, direction);
  // Ends the earlier flight first, or two tweens would move the gull at once.
  Tweens::Kill(object);
  // Stops one unit short of the place and one above it; Land then hops to its origin.
  Tweens::LocalMove(object, Vec3(-direction, 1, 0), kApproachSeconds).OnComplete(this, &BirdFlying::Land);
}

void BirdFlying::Land() {
  _animator->SetBool(_animationParameter, true);
  Tweens::LocalMove(object, Vec3(0), kHopSeconds);
}

void BirdFlying::FlyOut() {
  _isFlyingToBoat = false;
  _isFlyingOut = true;
  _animator->SetBool(_animationParameter, false);
  const float direction = FacingOf(object);
  Tweens::Kill(object);
  Tweens::Move(object, Vec3(object.Position2D() + Vec2(direction, kTakeOffLift), 0), kHopSeconds)
      .OnComplete(this, &BirdFlying::FlyAway, direction * kAwayPlace.x);
}

void BirdFlying::FlyAway(float offset) {
  const Vec2 away = object.Parent().Position2D() + Vec2(offset, kAwayPlace.y);
  Tweens::Move(object, Vec3(away, 0), kAwaySeconds).OnComplete(this, [this, offset] {
    // The parent may have moved during the five seconds, so x is set anew from where it is now,
    // while the height is kept.
    SetPositionXYZ(object, object.Parent().Position().x + offset, object.Position().y, 0);
    // Until this point BirdClick ignores further clicks, unless GoToBoat clears the flag earlier.
    _isFlyingOut = false;
  });
}

}  // namespace boats
