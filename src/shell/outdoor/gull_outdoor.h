#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace boats {

class GarageMenuObject;
class GullOutdoorPooler;

// Each time it is switched on, it flies down to a perch of its garage, sits, flies off and goes back to its pool.
class GullOutdoor : public Component, public PointerHandler {
 public:
  enum class States { Idle, Landing, Flight, End };

  Object gullSpriteTransform;
  Handle<Animator> gullAnimator;
  float _landingRatio = 0.85f;
  Vec3 _endPositionLeft{-15, 14, 0};
  Vec3 _endPositionRight{15, 14, 0};
  float _minRespawnDelay = 0.2f;
  float _maxRespawnDelay = 0.2f;
  Handle<AudioSource> _audioSource;
  AudioClip _squeak;
  AudioClip _flight;
  AudioClip _landing;
  // Given by the pool.
  Handle<GullOutdoorPooler> gullOutdoorPooler;
  Handle<GarageMenuObject> garage;

  States State() const { return _currentState; }
  // None between visits.
  Object Perch() const { return _target; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

 private:
  Routine Visit();
  Tween FlyTo(Vec3 place);
  void Leave();
  void Enter(States state);

  Object _target;
  Vec3 _endPosition{0};
  States _currentState = States::Flight;
};

// Sends its gulls out for as long as its garage's gate is open.
class GullOutdoorPooler : public Component {
 public:
  std::vector<Object> _targets;  // The perches, children of `_parentTransform`.
  Object _parentTransform;
  Template _gullPrefab;
  int _gullCount = 0;
  Handle<GarageMenuObject> garage;

  // One that no other gull has, as long as there is one.
  Object ChoosePerch() const;
  void TakeBack(Handle<GullOutdoor> gull) { _pooledGulls.push_back(gull); }

  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  std::vector<Handle<GullOutdoor>> _pooledGulls;
};

}  // namespace boats
