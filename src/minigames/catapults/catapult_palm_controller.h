#pragma once

#include "common/prelude.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace engine {
class ParticleSystem;
}

namespace boats {

class Sound;

enum class CatapultStates { Tied, Untied, Done };

// Catches the boat in its box trigger and ties it to the top of a springy palm. The finger pulls it back, and letting
// go shoots it the other way.
class CatapultPalmController : public Component {
 public:
  float _tieFixedJointDelay = 1;
  float _releaseFixedJointDelay = 0.15f;
  float _resetCatapultPalmDelay = 0.15f;
  float _minBoatForceSpeed = 10;
  float _maxBoatForceSpeed = 50;
  Object _topPointTransform;  // A body with a spring joint and a fixed joint.
  float _topPointRigidLinearDrag = 5;
  float _topPointSpringFreq = 2.5f;
  Object _point4Transform;  // The boat is shot towards its side.
  float _boatRotationSpeed = 180;
  Rect _wideRect{};          // Of the top's local positions.
  Rect _stretchSoundRect{};  // Where the top arms the stretch sound again.
  Handle<ParticleSystem> _leavesParticleSystem;
  float _forceOverLifeTimeX = 5;
  int _boatReleaseSoundIndex = 0;
  int _stretchSoundIndex = 1;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Handle<Collider> other) override;

  CatapultStates State() const { return _currentState; }
  void PlayParticles(bool directedStraight);

 private:
  void TieBoatToPalm();
  void UntieBoatFromPalm();
  void AddForceToBoat();
  void BoatLookAt(Object target);
  void ClampOnDrag();
  void EnableStretchSound();
  void PlayStretchingSound();
  void PlayAlone(int soundIndex);
  bool IsBoatInReach() const;
  void LetGo();
  Routine ReleaseBoat();
  Routine ResetCatapultPalm();

  CatapultStates _currentState = CatapultStates::Untied;
  Handle<BoxCollider> _boxCollider;
  Handle<Rigidbody> _topPointRigidbody;
  Handle<SpringJoint> _topPointSpringJoint;
  Handle<FixedJoint> _topPointFixedJoint;
  Handle<Sound> _sound;
  Action _stretchEvent;
  Handle<Rigidbody> _boatRigidbody;
  Tween _glide;
  bool _psDirectedStraight = true;
  bool _canPlayStretchSound = false;
};

// Keeps its up axis on the line from the target to itself.
class CatapultPalmLookAt : public Component {
 public:
  Object _target;

  void OnFrame() override { object.SetAngle(AngleOf(object.Position2D() - _target.Position2D()) - 90); }
};

}  // namespace boats
