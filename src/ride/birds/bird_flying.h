#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"

namespace boats {

// The gull that follows the boat out of sight, and lands on it while the child leaves the screen alone.
class BirdFlying : public Component {
 public:
  static inline Handle<BirdFlying> instance;
  static constexpr const char* _animationParameter = "IsBoatDetected";

  AudioClip _birdFlyAwaySound;

  // Joins the boat.
  void InitializeBird();
  void Touched() { _isTouched = true; }
  void TouchEnded() { _isTouched = false; }
  void OnFinish();
  void DisableBird() { _canFlyToBoat = false; }
  void DestroyBird() { object.Destroy(); }
  void BirdClick();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void GoToBoat();
  void Land();
  void FlyOut();
  void FlyAway(float offset);

  Handle<Animator> _animator;
  bool _isTouched = true;
  bool _isFlyingToBoat = false;
  bool _isFlyingOut = false;
  bool _canFlyToBoat = false;
};

}  // namespace boats
