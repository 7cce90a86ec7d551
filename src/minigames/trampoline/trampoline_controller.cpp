/*
 * Runs the bouncing game as a state machine that advances once per physics step while the island
 * is shown. A fall goes from Jumping to Landing to Landed, where stored power is spent on the next
 * jump or the hero comes to rest in Standing. The drag component writes Dragging and DragEnded
 * into currentState from outside, and the next step turns a release into a sling or a throw. Taps
 * add power and may leave a destination, which the next jump uses up. ShowIsland must come first,
 * since it computes the bounds and leaves Disabled.
 */
#include "minigames/trampoline/trampoline_controller.h"

#include "engine/animation/animator.h"
#include "minigames/trampoline/trampoline_hero_controller.h"
#include "minigames/trampoline/trampoline_line_shape.h"
#include "ride/hero/hero.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

using enum TrampolineStates;

constexpr int kLandingClips = 8;
constexpr float kSilentLandingSpeed = 1;
constexpr float kTakeOffReach = 1;
constexpr float kLeastAimedPower = 2;
constexpr float kFullThrowSpeed = -30;
constexpr float kFullThrowPower = 10;
constexpr float kFullHeightMargin = 0.5f;

}  // namespace

void TrampolineController::OnCreate() {
  _sound = object.Get<Sound>();
  _trampolineLinesController = object.Get<TrampolineLineShape>();
}

// The scene may end in the middle of play, and the ride's hero outlives it.
void TrampolineController::OnDestroy() {
  if (currentState != Disabled && Hero::instance) Hero::instance->object.SetActive(true);
}

Handle<Rigidbody> TrampolineController::HeroBody() const { return _heroController->heroRiggidBody; }

void TrampolineController::ShowIsland() {
  // With no hero made, the state stays Disabled, and so the physics step and HideIsland return
  // early too.
  if (!HeroBody()) return;
  // Goes before ResetHero, which copies these bounds to the drag.
  GetHeroBounds();
  currentState = Landing;
  if (Hero::instance) Hero::instance->object.SetActive(false);
  _heroController->ResetHero();
  _heroController->SetActiveHero(true, _heroOffsetY, Middle());
  _trampolineLinesController->SetEnabled(true);
}

void TrampolineController::HideIsland() {
  if (currentState == Disabled) return;
  currentState = Disabled;
  if (Hero::instance) {
    Hero::instance->heroAnimation->Rebind();
    Hero::instance->object.SetActive(true);
  }
  _currentJumpPower = 0;
  _currentjumpVector = kUp;
  heroDestinationPosition = Vec2(0);
  _isNeedGetPowerAferDrag = false;
  AttachHeroToTrampoline(false);
  _heroController->SetActiveHero(false, 0, 0);
  _trampolineLinesController->Reset();
  _trampolineLinesController->SetEnabled(false);
}

void TrampolineController::GetHeroBounds() {
  const float x = object.Position().x;
  // The lower edge is raised by the hero's height above its feet, so the feet stop at the safe
  // area's bottom: a bottom of -1 puts the origin's limit at 0.76.
  _heroBounds = {_trampolineSafeArea.min + Vec2(x, _heroOffsetY), _trampolineSafeArea.max + Vec2(x, 0)};
}

void TrampolineController::OnPhysicsStep() {
  if (currentState == Disabled) return;
  StepState();
  // Comes after the step, so the animator hears of the new state and the power left after a
  // bounce.
  _heroController->SetAnimatorState(currentState, _currentJumpPower);
  ClampHeroPosition();
}

void TrampolineController::StepState() {
  switch (currentState) {
    case Jumping:
      if (HeroBody()->velocity.y < 0) OnLanding();
      return;
    case Landing:
      if (IsHeroOnTrampoline()) OnLanded();
      return;
    case Landed:
      // A bounce changes the state to Jumping, and IsHeroStaying then leaves it alone.
      if (IsHeroAtTopPoint()) BounceFromTrampoline();
      return IsHeroStaying();
    // A resting hero is asked on each step, so power added by a tap sets it off again.
    case Standing: return BounceFromTrampoline();
    case Dragging: return OnDragging();
    case DragEnded: return OnDragEnd();
    case Disabled: return;
  }
}

void TrampolineController::OnLanding() {
  // After a throw that was not downward, the power comes from the height at which the fall begins.
  if (std::exchange(_isNeedGetPowerAferDrag, false)) _currentJumpPower = GetJumpPowerByHeroHeight();
  currentState = Landing;
}

void TrampolineController::OnLanded() {
  AttachHeroToTrampoline(true);
  HeroBody()->SetRotation(0);
  currentState = Landed;
  _heroLastSpeed = -1;  // The rise of the last bounce must not count as this one's.
  // Feet that meet the cloth while rising at 1 or faster make no sound.
  if (HeroBody()->velocity.y < kSilentLandingSpeed && _sound) _sound->PlayRandomSoundIn(0, kLandingClips);
  onLanded.Raise();
}

bool TrampolineController::IsHeroAtTopPoint() const {
  if (HeroBody()->velocity.y < 0) return false;
  // A hero pulled deep is carried up by the cloth first, and jumps once its feet are within reach
  // of the middle point or above it.
  return !IsHeroOnTrampoline() || Distance(Feet(), _trampolineMiddlePoint.Position2D()) <= kTakeOffReach;
}

void TrampolineController::IsHeroStaying() {
  if (currentState != Landed) return;
  const float direction = Sign(HeroBody()->velocity.y);
  // A rise that turns into a fall without a jump, or a height unchanged since the last check,
  // counts as rest.
  if ((_heroLastSpeed > 0 && direction < 0) || IsHeroStopping()) currentState = Standing;
  _heroLastSpeed = direction;
}

bool TrampolineController::IsHeroStopping() {
  const float y = HeroBody()->Position().y;
  return std::exchange(_heroLastPositionY, y) == y;
}

void TrampolineController::OnDragging() {
  // The joint's enabled flag remembers the side, so attaching happens just when the feet cross the
  // cloth.
  if (IsHeroOnTrampoline() != _trampolineFixedJoint->Enabled()) AttachHeroToTrampoline(IsHeroOnTrampoline());
}

void TrampolineController::OnDragEnd() {
  OnDragging();  // The hero may have crossed the cloth in its last step.
  if (IsHeroOnTrampoline()) {
    GetDraggingTargetVector();
    // Set directly, without OnLanded, so a release on the cloth plays no landing sound and raises
    // no onLanded.
    currentState = Landed;
    return;
  }
  const float speed = HeroBody()->velocity.y;
  // A throw down at -15 is half of full speed and gives power 5.
  if (speed < 0) _currentJumpPower = static_cast<int>(Lerp(0.f, kFullThrowPower, speed / kFullThrowSpeed));
  // A throw down also forgets a throw up before it, whose height would otherwise replace this power at the landing.
  _isNeedGetPowerAferDrag = speed >= 0;
  currentState = Jumping;
}

// The sling: to the other side, and the higher the deeper the pull.
void TrampolineController::GetDraggingTargetVector() {
  const Vec2 trampoline = object.Position();
  const float pull = InverseLerp(Middle(), _heroBounds.min.y, Feet().y);
  // Mirrors the feet about the trampoline: with it at x 10, feet at 9 aim for 11.
  heroDestinationPosition = {2 * trampoline.x - Feet().x,
                             _heroOffsetY + Lerp(Middle(), _heroBounds.max.y, pull) + trampoline.y};
  // This uses up the destination but keeps the direction, so JumpHero won't work out the power
  // again.
  _currentJumpPower = GetJumpPower();
}

int TrampolineController::GetJumpPower() {
  const Vec2 destination = std::exchange(heroDestinationPosition, Vec2(0));
  _currentjumpVector = GetJumpVector(destination);
  const float distance = Distance(Feet(), destination);
  // Grows with the square of the distance: 2 units in an area 8 high give 4 / 8, halfway from 2 to
  // 10, so power 6.
  return static_cast<int>(Lerp(kLeastAimedPower, _maxJumpSteps, distance * distance / _trampolineSafeArea.Height()));
}

int TrampolineController::GetJumpPowerByHeroHeight() const {
  return static_cast<int>(Lerp(0.f, _maxJumpSteps, HeroBody()->Position().y / (_heroBounds.max.y - kFullHeightMargin)));
}

void TrampolineController::BounceFromTrampoline() {
  if (_currentJumpPower < 1) return;
  JumpHero(false);
  // Taken off after the jump, whose force depends on it: with the default forces, powers 3, 2 and
  // 1 give 127, 108 and 89.
  --_currentJumpPower;
}

void TrampolineController::JumpHero(bool isNeedIncrease) {
  if (currentState != Landed && currentState != Standing) return;
  if (isNeedIncrease) IncreaseJumpPower();
  // Clears the fall's speed, so the impulse alone decides the launch.
  HeroBody()->velocity = Vec2(0);
  // Keeps the division below from dividing by zero.
  _maxJumpSteps = std::max(_maxJumpSteps, 1);
  // Worked out before an aim replaces the power, so a tapped destination gives this jump its
  // direction and the later bounces their number.
  const float force = Lerp(_minJumpForce, _maxJumpForce, static_cast<float>(_currentJumpPower) / _maxJumpSteps);
  if (heroDestinationPosition != Vec2(0)) _currentJumpPower = GetJumpPower();
  DetachHeroFromTrampolineAndJump();
  HeroBody()->AddImpulse(force * std::exchange(_currentjumpVector, kUp));
  onJump.Raise();
}

void TrampolineController::DetachHeroFromTrampolineAndJump() {
  AttachHeroToTrampoline(false);
  HeroBody()->freezeRotation = true;
  currentState = Jumping;
}

void TrampolineController::AttachHeroToTrampoline(bool isAttached) {
  // The joint's body is sent to the feet before the two are connected, so the cloth gives from
  // where the hero touches it.
  if (isAttached) _trampolineFixedJoint->object.Get<Rigidbody>()->MovePosition(Feet());
  _trampolineFixedJoint->connectedBody = isAttached ? HeroBody() : nullptr;
  _trampolineFixedJoint->SetEnabled(isAttached);
}

void TrampolineController::ClampHeroPosition() {
  const Handle<Rigidbody> body = HeroBody();
  // There is no upper limit on the height here; the sides and the floor are held.
  const Vec2 place{Clamp(body->Position().x, _heroBounds.min.x, _heroBounds.max.x),
                   std::max(body->Position().y, _heroBounds.min.y)};
  if (place.y <= _heroBounds.min.y) body->velocity.y = 0;
  if (place != body->Position()) body->MovePosition(place);

  const float toCenter = object.Position().x - place.x;
  // Movement back towards the middle is not slowed.
  if (Sign(toCenter) == Sign(body->velocity.x)) return;
  const float halfWidth = _heroBounds.max.x - object.Position().x;
  // The brake grows with the distance from the middle: with a half width of 3 and a slowdown of
  // 0.3, the speed keeps 0.85 at 1.5 and 0.7 at the edge, on each step.
  body->velocity.x *= (halfWidth - std::abs(toCenter) * percentSlowDownX) / halfWidth;
}

}  // namespace boats
