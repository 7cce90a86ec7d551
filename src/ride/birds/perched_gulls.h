#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace boats {

// A gull that flies in, sits on its target, and flies off when tapped. Its box is where it notices the boat.
class PerchedGull : public Component {
 public:
  static constexpr const char* _isBoatDetected = "IsBoatDetected";

  Object target;
  float yOffset = 0;  // The world y that it flies away to.
  float _xOffset = 10;
  AudioClip _birdArriveSound;
  AudioClip _birdFlyAwaySound;

  void BirdClick();
  void BirdArrivesPlaySound();
  void BirdFlyAwayPlaySound();
  bool IsOnTarget() const { return _isOnTarget; }

  void OnFirstFrame() override;

 protected:
  struct Habits {
    bool parameterWhileSitting;
    float takeOffLift;
  };
  explicit PerchedGull(Habits habits) : _habits(habits) {}

  void FlyToTarget();
  virtual void FlyOut();
  virtual void OnAway() {}
  void ShowSitting(bool sitting);

  Handle<Animator> _animator;
  Handle<BoxCollider> _box;

 private:
  void Land();
  void FlyAway(Vec3 away);

  Habits _habits;
  Object _firstParent;
  bool _isOnTarget = false;
  bool _isFlyingOut = false;
};

class BirdSit : public PerchedGull {
 public:
  static constexpr const char* _gullIdle = "Gull_Idle";

  BirdSit() : PerchedGull({.parameterWhileSitting = true, .takeOffLift = 1}) {}

  void FlyToBuoy();
  void OnEnable() override;

 private:
  void OnAway() override { _box->SetEnabled(true); }
};

// It cannot be sent off before it has landed.
class GullOnWaterController : public PerchedGull {
 public:
  GullOnWaterController() : PerchedGull({.parameterWhileSitting = false, .takeOffLift = 3}) {}

  Handle<ParticleSystem> _bubblesPS;
  int _bubblesEmitCount = 10;

  void FlyToWater() { FlyToTarget(); }
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  void FlyOut() override;
};

}  // namespace boats
