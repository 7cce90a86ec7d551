/*
 * Runs a gull's visit as a chain of tweens: FlyToTarget brings it beside the target, Land hops it
 * on, FlyOut lifts it off and FlyAway carries it away. Completion of one tween starts the next,
 * except that a seated gull waits for a tap. Two flags, on target and flying out, tell where it is
 * in the chain.
 */
#include "ride/birds/perched_gulls.h"

#include "engine/tween/tweens.h"
#include "ride/birds/facing.h"
#include "shell/sound/sounds_player.h"

namespace boats {
namespace {

constexpr float kMirroredBoxFactor = -4;
constexpr float kApproachSeconds = 3;
constexpr float kHopSeconds = 1.2f;
constexpr float kAwaySeconds = 5;

}  // namespace

void PerchedGull::OnFirstFrame() {
  _animator = object.Get<Animator>();
  _box = object.Get<BoxCollider>();
  _firstParent = object.Parent();
  _animator->keepStateOnDisable = true;
  ShowSitting(false);
  // Half face right and stay put; the rest face left and shift by twice _xOffset, 20 by default,
  // and a box offset of 1 becomes -4.
  if (Random::Chance(0.5f)) return Face(object, 1);
  Face(object, -1);
  object.Translate({2 * _xOffset, 0});
  _box->offset.x *= kMirroredBoxFactor;
}

void PerchedGull::BirdClick() {
  if (!_isFlyingOut) FlyOut();
}

void PerchedGull::BirdArrivesPlaySound() { SoundsPlayer::Play(_birdArriveSound); }
void PerchedGull::BirdFlyAwayPlaySound() { SoundsPlayer::Play(_birdFlyAwaySound); }

void PerchedGull::ShowSitting(bool sitting) {
  // The two kinds use the parameter in opposite senses: while sitting it is true for BirdSit and
  // false for GullOnWaterController.
  _animator->SetBool(_isBoatDetected, sitting == _habits.parameterWhileSitting);
}

void PerchedGull::FlyToTarget() {
  _isOnTarget = _isFlyingOut = false;
  const float way = target.Position().x - object.Position().x;
  object.SetParent(target);
  if (way != 0) Face(object, way);
  Tweens::Kill(object);
  // Ends one up and one to the side it came from, in the target's space: (-1, 1) when the target
  // is to the right.
  Tweens::LocalMove(object, Vec3(way > 0 ? -1 : 1, 1, 0), kApproachSeconds)
      .StepWithPhysics()
      .OnComplete(this, &PerchedGull::Land);
}

void PerchedGull::Land() {
  ShowSitting(true);
  Tweens::LocalMove(object, Vec3(0), kHopSeconds).OnComplete(this, [this] { _isOnTarget = true; });
}

void PerchedGull::FlyOut() {
  _isOnTarget = false;
  _isFlyingOut = true;
  ShowSitting(false);
  BirdFlyAwayPlaySound();
  object.SetParent(_firstParent);
  const float direction = FacingOf(object);
  _xOffset *= direction;
  const Vec2 from = object.Position2D();
  // Stops an approach still under way, whose Land would otherwise run during the departure.
  Tweens::Kill(object);
  Tweens::Move(object, Vec3(from + Vec2(direction, _habits.takeOffLift), 0), kHopSeconds)
      .OnComplete(this, &PerchedGull::FlyAway, Vec3(from.x + _xOffset, yOffset, 0));
}

void PerchedGull::FlyAway(Vec3 away) {
  Tweens::Move(object, away, kAwaySeconds).StepWithPhysics().OnComplete(this, [this] {
    _isFlyingOut = false;
    _animator->keepStateOnDisable = false;
    OnAway();
  });
}

void BirdSit::FlyToBuoy() {
  // Until it is away again: the box would count as the buoy's, and a passing boat would make it land once more.
  _box->SetEnabled(false);
  FlyToTarget();
}

void BirdSit::OnEnable() {
  if (IsOnTarget()) _animator->Play(_gullIdle);
}

void GullOnWaterController::OnEnable() {
  // One that has flown off for good comes back from culling with its parameters cleared.
  if (_animator && (IsOnTarget() || !_animator->keepStateOnDisable)) ShowSitting(IsOnTarget());
}

void GullOnWaterController::OnFirstFrame() {
  // First, so that the old parent is recorded before FlyToWater puts the gull under its target.
  PerchedGull::OnFirstFrame();
  FlyToWater();
}

void GullOnWaterController::FlyOut() {
  // BirdClick lets a tap through during the approach; it is dropped here.
  if (!IsOnTarget()) return;
  _bubblesPS->Emit(_bubblesEmitCount);
  PerchedGull::FlyOut();
}

}  // namespace boats
