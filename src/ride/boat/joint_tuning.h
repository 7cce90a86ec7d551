#pragma once

#include <optional>

#include "common/prelude.h"

// Three components on the boat that tune the spring by which it is towed.
namespace boats {

class BoatDrag;

// On a sand bank the spring goes soft and weak and the hull may tip; afterwards its strength comes back bit by bit.
class BoatRotation : public Component {
 public:
  float frequency = 3.5f;  // On sand.
  float damping = 0.6f;

  // Frees the boat's rotation and sets the spring.
  void BoatFreeze(float jointFrequency, float jointDamping, float jointMaxForce);
  // The same, with the spring's first values.
  void ResetMass() { BoatFreeze(_initJointFrequency, _initJointDampingRatio, _initJointMaxForce); }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

 private:
  Routine RecoverForce();

  Handle<BoatDrag> _boat;
  float _initJointFrequency = 10;
  float _initJointDampingRatio = 1;
  float _initJointMaxForce = 1000;
  RoutineId _recovery;
};

// Makes the spring weak in the air and strong under water, where it has the boat's lift to overcome.
class DragForceController : public Component {
 public:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  Handle<BoatDrag> _boat;
  bool _setForce = true;
  bool _canChangeForce = false;
};

// Makes the spring softer for a finger than for a scripted tow.
class DragFrequencyRegulator : public Component {
 public:
  float _targetFrequency = 2.5f;

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  void BeginRide();

  std::optional<float> _initFrequency;
  bool _canChange = false;
};

}  // namespace boats
