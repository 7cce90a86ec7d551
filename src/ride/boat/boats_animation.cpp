/*
 * Translates the boat's velocity and height into animator bools each frame, and plays or pauses
 * its particles. Without a Rigidbody the component turns itself off on the first frame. With
 * canOffParticleUnderWater set, the depth state of the shared BoatDrag decides about the particles
 * every frame.
 */
#include "ride/boat/boats_animation.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "ride/boat/boat_drag.h"
#include "ride/hero/hero.h"
#include "ride/road/finish.h"

namespace boats {
namespace {

constexpr float kLowSpeed = 0.5f;
constexpr float kMovingSpeed = 1;
constexpr float kFastSpeed = 5;
constexpr float kSteepSpeed = 10;
constexpr float kAirHeight = 0;
constexpr float kBottomHeight = -3;

}  // namespace

void BoatsAnimation::OnFirstFrame() {
  _rigid = object.Get<Rigidbody>();
  if (!_rigid) {
    SetEnabled(false);
    return;
  }
  if (Hero::instance) Hero::instance->velocityForFrighteningAnimation = velocityForHeroFrightening;
  Finish::onFinish.AddOnce(this, &BoatsAnimation::SetParticleEmissionOff);
}

void BoatsAnimation::OnFrame() {
  if (!_rigid) return;
  if (canOffParticleUnderWater && BoatDrag::instance) SetParticleEmissionState(!BoatDrag::instance->isUnderWater);
  CheckMovement();
}

// The flags are independent and several can hold at once. Velocity (6, 2) at y 1 sets air-fast,
// fast, moving and air. At exactly 5 to the right neither the fast nor the low flag holds, since
// both comparisons are strict.
void BoatsAnimation::CheckMovement() {
  const Vec2 velocity = _rigid->velocity;
  const float y = object.Position().y;
  const bool level = std::abs(velocity.y) < kSteepSpeed;
  SetFlag(parametrAirFast, velocity.x > kFastSpeed && level);
  SetFlag(parametrFastMoving, velocity.x > kFastSpeed);
  SetFlag(parametrMoving, std::abs(velocity.x) > kMovingSpeed);
  SetFlag(parametrLowMoving, velocity.x > kLowSpeed && velocity.x < kFastSpeed);
  SetFlag(parametrAir, y > kAirHeight);
  SetFlag(parametrBottom, y < kBottomHeight && !isInBubble);
  SetFlag(parametrReverse, velocity.x < -kFastSpeed && level);
}

// CheckMovement writes these bools again on the next frame, so the cleared state lasts only while
// OnFrame does not run.
void BoatsAnimation::ResetState() {
  for (const std::string& parameter :
       {parametrReverse, parametrFastMoving, parametrAirFast, parametrLowMoving, parametrAir, parametrBottom}) {
    SetFlag(parameter, false);
  }
}

void BoatsAnimation::SetFlag(const std::string& parameter, bool value) {
  if (!parameter.empty()) boatsAnimator->SetBool(parameter, value);
}

void BoatsAnimation::OnEnableComponents(bool enabled) {
  if (boatsAnimator) boatsAnimator->SetEnabled(enabled);
  for (const auto& system : particle) system->object.SetActive(enabled);
  // Play comes after the objects are active again; switching off needs no pause, as the objects
  // themselves are inactive.
  if (enabled) SetParticleEmissionOn();
}

void BoatsAnimation::SetParticleEmissionState(bool value) {
  for (const auto& system : particle) value ? system->Play() : system->Pause();
}

}  // namespace boats
