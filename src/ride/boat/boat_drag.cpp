/*
 * Moves the boat by dragging the end of a spring joint, so that physics decides how the boat
 * follows. A touch switches the joint on and freezes the rotation, moves shift the joint's target,
 * and the end lets go. Each physics step sets the tilt, by speed while rotation is frozen and by a
 * righting pull otherwise, and notes whether the boat is under water. BoatInitialize puts the body
 * and its parts back to their starting state.
 */
#include "ride/boat/boat_drag.h"

#include "common/constants_boat.h"
#include "engine/render/renderer.h"
#include "engine/water/water.h"
#include "ride/boat/boat_float.h"
#include "ride/boat/boat_particles.h"
#include "ride/boat/boat_sound_on_water.h"
#include "ride/boat/boat_sounds.h"
#include "ride/boat/boats_animation.h"
#include "ride/boat/joint_tuning.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/sea/pooling_water_bubbles.h"
#include "shell/touch/world_touch.h"

namespace boats {
namespace {

constexpr float kDrivenTilt = 5;  // A driven boat lifts its bow by a degree for each unit of speed, up to this.
constexpr float kDrivenTiltEase = 0.1f;

// The righting strength against the share of the tilt limit: weak near upright.
float AngularCurve(float share) {
  const float t = Clamp01(share);
  return 2 * t * t - t * t * t;
}

}  // namespace

void BoatDrag::OnCreate() {
  rigid = object.Get<Rigidbody>();
  joint = object.Get<TargetJoint>();
  if (!joint) {
    joint = object.Add<TargetJoint>();
    // Off until a touch or a tow, or it would pull the boat to its target at once.
    joint->SetEnabled(false);
  }
  sortingGroup = object.Get<SortingGroup>();
  boatRotation = object.Get<BoatRotation>();
  boatAnimation = object.Get<BoatsAnimation>();
  boatSounds = object.Get<BoatSounds>();
  boatSound = object.Get<BoatSoundOnWater>();
  _waterParticles = object.GetInChildren<BoatWaterParticles>(Include::Inactive);
  dropsParticles = object.GetInChildren<BoatDropsParticles>(Include::Inactive);
}

void BoatDrag::OnTouchBegan(Vec3 point, int touchId) {
  if (!isTouchable || isDraging) return;
  _touchId = touchId;
  // Keeps the grip where the finger landed, so that the boat does not jump to centre itself on it.
  _offset = object.Position2D() - ScreenToWorld(point);
  isDraging = true;
  joint->SetEnabled(true);
  rigid->freezeRotation = true;
}

void BoatDrag::OnTouchMoved(Vec3 point, int touchId) {
  if (!isTouchable || touchId != _touchId) return;
  // With _speed at 0.13, a finger 10 away moves the target by 1.3, then by 1.13 of the remaining
  // 8.7.
  joint->target = glm::mix(joint->target, ScreenToWorld(point) + _offset, _speed);
}

void BoatDrag::OnTouchEnded(Vec3, int touchId) {
  if (!isTouchable || touchId != _touchId) return;
  if (boatRotation) boatRotation->ResetMass();
  isDraging = false;
  joint->SetEnabled(false);
  // Stays frozen while BoatFloat still has a finger pushing; its TouchEnded frees the rotation
  // then.
  rigid->freezeRotation = BoatFloat::instance && BoatFloat::instance->Floating;
  onDragEnd.Raise();
}

void BoatDrag::OnPhysicsStep() {
  Tilt();
  const Vec2 position = rigid->Position();
  const std::optional<float> waterPeak = _water ? _water->HeightAt(position.x) : std::nullopt;
  // Without a water height for this x, the boat does not count as under water.
  isUnderWater = waterPeak && position.y < *waterPeak;
}

void BoatDrag::Tilt() {
  const float rotation = rigid->Rotation();
  if (rigid->freezeRotation) {
    // Set by hand, since physics does not turn a frozen body: at speed 3 the angle goes a tenth of
    // the way to 3 degrees each step.
    rigid->SetRotation(Lerp(rotation, Clamp(rigid->velocity.x, -kDrivenTilt, kDrivenTilt), kDrivenTiltEase));
    return;
  }
  if (!rigid->IsDynamic()) return;
  // At 7.5 degrees, half the limit, the curve gives 0.375, so the spin is pushed back by 15 *
  // 0.375 * 0.25, about 1.4, each step; at the limit by 3.75.
  rigid->angularVelocity -= Sign(rotation) * AngularMax * AngularCurve(std::abs(rotation) / AngularMax) * AngularFactor;
  if (std::abs(rotation) > AngularMax) rigid->SetRotation(Sign(rotation) * AngularMax);
}

void BoatDrag::BoatInitialize(Vec3 garagePosition) {
  object.SetLocalScale(1.f);
  object.SetPosition(garagePosition);
  object.SetEuler(Vec3(0));
  ResetRigidbody();
  ResetComponents();
  if (drop) drop->boat = rigid;
}

void BoatDrag::ResetRigidbody() {
  rigid->centerOfMass = object.ToLocal(_centerOfMass.Position2D());
  rigid->continuous = true;
  rigid->freezeRotation = rigid->freezeX = rigid->freezeY = false;
  rigid->Stop();
}

// The joint is required; the other parts are skipped when a boat has none.
void BoatDrag::ResetComponents() {
  if (sortingGroup) sortingGroup->sortingOrder = ConstantsBoat::behindDoorOrder;
  if (boatRotation) boatRotation->SetEnabled(true);
  isTouchable = true;
  isDraging = false;
  ResetFrequency();
  joint->SetEnabled(false);
  if (boatSound) {
    boatSound->SetEnabled(true);
    boatSound->EnableAudio();
  }
  if (boatAnimation) {
    boatAnimation->SetEnabled(true);
    boatAnimation->OnEnableComponents(true);
  }
  if (_waterParticles) {
    _waterParticles->SetEnabled(true);
    _waterParticles->InitializeParticles();
  }
  if (dropsParticles) {
    dropsParticles->SetEnabled(true);
    dropsParticles->InitializeParticles();
  }
  SetWater();
  if (bubbles) {
    bubbles->SetEnabled(true);
    bubbles->InitializeBubbles();
  }
}

void BoatDrag::SetWater() { _water = BoatFloat::instance ? BoatFloat::instance->water : nullptr; }

void BoatDrag::StopBoatMove() {
  if (!instance) return;
  joint->SetEnabled(false);
  if (rigid->IsDynamic()) rigid->velocity = Vec2(0);
  // Otherwise BoatFloat could go on pushing at its next step.
  if (BoatFloat::instance) BoatFloat::instance->Floating = false;
  isDraging = false;
}

void BoatDrag::DestroyGull() {
  if (birdPlace && birdPlace.ChildCount() > 0) birdPlace.Child(0).Destroy();
}

}  // namespace boats
