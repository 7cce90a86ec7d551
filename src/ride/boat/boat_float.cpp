/*
 * Pushes the current boat towards a held finger, and makes ripples and a splash where the water is
 * tapped. Touch calls store the finger and the force, and the physics step applies them while the
 * boat is touchable and not dragged. For a motor boat that step also compares touch with motion to
 * set the accelerate and brake flags. Touches arrive through the dispatcher, which both classes
 * join when enabled and leave when disabled.
 */
#include "ride/boat/boat_float.h"

#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_sounds.h"
#include "shell/touch/touch_target_dispatcher.h"

namespace boats {
namespace {

constexpr int kPushPriority = 1;
constexpr float kFullPushDistance = 5;
constexpr float kTapBrake = 0.1f;
constexpr float kLeastDirectedSpeed = 1;

constexpr int kSplashPriority = 10;
constexpr float kRippleWidth = 1.5f;
constexpr float kRippleVelocity = 1.2f;
constexpr float kYPosOffset = 0.5f;  // Of the splash, above the water line.
constexpr float kParticleSpeed = 5;

bool BoatCanBePushed() {
  return BoatDrag::instance && BoatDrag::instance->isTouchable && !BoatDrag::instance->isDraging;
}

}  // namespace

void BoatFloat::OnCreate() {
  instance = this;
  _initForceFactor = forceFactor;
}

void BoatFloat::OnEnable() { TouchTargetDispatcher::Register(this, kPushPriority); }

// No end comes for a finger that is down now.
void BoatFloat::OnDisable() {
  TouchTargetDispatcher::Unregister(this);
  if (Floating) TouchEnded({}, _fingerId);
  Stay();
}

bool BoatFloat::TouchBegan(Vec2 position, int fingerId) {
  // One finger at a time, and none while the boat is dragged or untouchable.
  if (!BoatCanBePushed() || Floating) return false;
  UseCalcForce(position);
  Floating = true;
  _fingerId = fingerId;
  BoatDrag::instance->rigid->freezeRotation = true;
  _beganTime = Time::Now();
  return true;
}

// The pushing finger is heeded even once the boat stops being pushable, so that its end can still
// free the rotation; other fingers need a pushable boat.
bool BoatFloat::Heeds(int fingerId) const { return (fingerId == _fingerId && BoatDrag::instance) || BoatCanBePushed(); }

void BoatFloat::TouchMoved(Vec2 position, int fingerId) {
  if (Heeds(fingerId)) UseCalcForce(position);
}

void BoatFloat::TouchEnded(Vec2, int fingerId) {
  Floating = false;
  if (!Heeds(fingerId)) return;
  Stay();
  if (!BoatDrag::instance->isDraging) BoatDrag::instance->rigid->freezeRotation = false;
}

void BoatFloat::TouchClick(Vec2, int) {
  if (BoatCanBePushed()) BoatDrag::instance->rigid->velocity.x *= kTapBrake;
}

void BoatFloat::UseCalcForce(Vec2 position) {
  const BoatDrag& boat = *BoatDrag::instance;
  // A motor boat with sounds gets no new force until its engine has started.
  if (!boat.hasMotor || !boat.boatSounds || boat.boatSounds->startedEngine()) CalcForce(position);
}

void BoatFloat::CalcForce(Vec2 touchPoint) {
  const float distance = ScreenToWorld(touchPoint).x - BoatDrag::instance->object.Position().x;
  // A finger 2.5 to the right gives 0.5; beyond 5 it stays at 1, and to the left it is negative.
  force = Clamp(distance / kFullPushDistance, -1, 1);
  if (!BoatDrag::instance->hasMotor) return;
  currentTouchPosition = std::abs(force);
  _touchLeftOrRight = Sign(force);
}

void BoatFloat::Accelerate() {
  accelerate = true;
  breaks = false;
}

void BoatFloat::Break() {
  accelerate = false;
  breaks = true;
}

void BoatFloat::Stay() {
  // The force keeps its last value, which moves nothing while Floating is false.
  _touchLeftOrRight = 0;
  accelerate = breaks = false;
}

void BoatFloat::OnPhysicsStep() {
  if (!BoatCanBePushed()) return;
  Rigidbody& body = *BoatDrag::instance->rigid;
  // At maxVelocity or above no push is added, whichever way it points.
  if (Floating && !body.IsKinematic() && std::abs(body.velocity.x) < maxVelocity) {
    // With an accDuration of 2, the push has a quarter of its strength after 0.5 and all of it
    // from 2 on.
    const float rampUp = Clamp01((Time::Now() - _beganTime) / accDuration);
    body.AddForce({force * forceFactor * rampUp, body.velocity.y});
  }
  if (BoatDrag::instance->hasMotor) CueMotor(body.velocity.x);
}

void BoatFloat::CueMotor(float speed) {
  // At speed 1 or less the last direction is kept, so that small drifts do not flip the cue. A
  // touch to the right then accelerates a boat last moving right and brakes one last moving left.
  if (std::abs(speed) > kLeastDirectedSpeed) _movingDirection = Sign(speed);
  if (_touchLeftOrRight == _movingDirection) Accelerate();
  if (_touchLeftOrRight == -_movingDirection) Break();
}

void OnWaterClick::OnEnable() { TouchTargetDispatcher::Register(this, kSplashPriority); }
void OnWaterClick::OnDisable() { TouchTargetDispatcher::Unregister(this); }

void OnWaterClick::TouchClick(Vec2 position, int) {
  // The tap's height on the screen is ignored: wave and splash share its x and start from the
  // water.
  const float x = ScreenToWorld(position).x;
  water->MakeWave(x, kRippleWidth, kRippleVelocity);
  water->PlayTapSplash({x, water->Level() + kYPosOffset}, kParticleSpeed);
}

}  // namespace boats
