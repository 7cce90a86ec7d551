#include "ride/boat/joint_tuning.h"

#include "common/constants_boat.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_float.h"
#include "ride/boat_data.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

constexpr float kCollisionMaxForce = 50;
constexpr float kRecoveryPerFrame = 10;
constexpr float kForceInAir = 50;
constexpr float kForceUnderWater = 300;

bool IsSand(const Collision& collision) { return collision.object.HasTag(ConstantsBoat::sandTag); }

// A boat that is first shown inside its garage has missed the end of the switch to the ride.
bool RideIsOn() { return bool(BoatFloat::instance); }

}  // namespace

void BoatRotation::OnCreate() { _boat = object.Get<BoatDrag>(); }

void BoatRotation::OnFirstFrame() {
  _initJointFrequency = _boat->joint->frequency;
  _initJointDampingRatio = _boat->joint->dampingRatio;
  _boat->joint->maxForce = _initJointMaxForce;
}

// A boat that is hidden hears of no contact's end.
void BoatRotation::OnDisable() { _boat->onSand = false; }

void BoatRotation::BoatFreeze(float jointFrequency, float jointDamping, float jointMaxForce) {
  _boat->rigid->freezeRotation = false;
  _boat->joint->frequency = jointFrequency;
  _boat->joint->dampingRatio = jointDamping;
  _boat->joint->maxForce = jointMaxForce;
}

void BoatRotation::OnCollisionEnter(const Collision& collision) {
  if (!IsSand(collision)) return;
  _boat->onSand = true;
  BoatFreeze(frequency, damping, kCollisionMaxForce);
}

void BoatRotation::OnCollisionStay(const Collision& collision) {
  if (!IsSand(collision)) return;
  _boat->onSand = true;  // It may just have left one piece of the seabed while it lies on the next.
  StopRoutine(_recovery);
  if (_boat->rigid->freezeRotation) BoatFreeze(frequency, damping, kCollisionMaxForce);
}

void BoatRotation::OnCollisionExit(const Collision& collision) {
  if (!IsSand(collision)) return;
  _boat->onSand = false;
  BoatFreeze(_initJointFrequency, _initJointDampingRatio, kCollisionMaxForce);
  StopRoutine(_recovery);
  _recovery = StartRoutine(RecoverForce());
}

Routine BoatRotation::RecoverForce() {
  _boat->rigid->freezeRotation = true;
  while (_boat->joint->maxForce <= _initJointMaxForce) {
    co_await EndOfFrame();
    _boat->joint->maxForce += kRecoveryPerFrame;
  }
}

void DragForceController::OnFirstFrame() {
  _boat = object.Get<BoatDrag>();
  _canChangeForce = RideIsOn();
  SceneTransition::onBoatsLoaded.Add(this, [this] { _canChangeForce = true; });
  SceneTransition::OnSceneLoadStart.Add(this, [this] { _canChangeForce = false; });
}

void DragForceController::OnPhysicsStep() {
  if (!_canChangeForce) return;
  float& maxForce = _boat->joint->maxForce;
  if (!_boat->isUnderWater) {
    maxForce = kForceInAir;
    _setForce = true;
  } else if (std::exchange(_setForce, false)) {
    maxForce = kForceUnderWater;  // Once a dive, so that sand can lower it.
  }
  maxForce = std::min(maxForce, kForceUnderWater);
}

void DragFrequencyRegulator::OnFirstFrame() {
  if (RideIsOn()) BeginRide();
  SceneTransition::onBoatsLoaded.Add(this, &DragFrequencyRegulator::BeginRide);
  SceneTransition::OnSceneLoadStart.Add(this, [this] { _canChange = false; });
}

void DragFrequencyRegulator::BeginRide() {
  _canChange = true;
  // Only the first time: a road that ended in a drag left the soft value behind.
  if (const auto boat = BoatData::CurrentBoat(); boat && !_initFrequency) _initFrequency = boat->joint->frequency;
}

void DragFrequencyRegulator::OnPhysicsStep() {
  const auto boat = BoatData::CurrentBoat();
  if (!_canChange || !boat) return;
  boat->ChangeFrequency(boat->isDraging ? _targetFrequency : _initFrequency.value_or(BoatDrag::JointFreq));
}

}  // namespace boats
