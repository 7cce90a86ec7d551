#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"

namespace boats {

// Bursts at the boat, at a tap, or at the blast of a neighbour. It hides while an island is open.
class BalloonExplode : public Component {
 public:
  void OnFirstFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override;

  void BalloonTap() { object.Get<Animator>()->Play("Balloon"); }
  void DestroyBalloon() { object.Destroy(); }
};

// A cake that the hero sails into, face first.
class CakeSplash : public Component {
 public:
  Handle<ParticleSystem> splashLeft;
  Handle<ParticleSystem> splashRight;
  float _splashVol = 0.8f;
  AudioClip cakeSound;

  void OnCreate() override { _animator = object.Get<Animator>(); }
  void OnDisable() override;
  void OnTriggerEnter(Handle<Collider> other) override;

 private:
  Handle<Animator> _animator;
};

// Moves its object out of an island's area, to the right.
class CakeOnCollisionPosition : public Component {
 public:
  float _shiftPositionXValue = 5;

  void OnTriggerEnter(Handle<Collider> other) override;
};

}  // namespace boats
