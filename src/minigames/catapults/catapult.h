#pragma once

#include "common/prelude.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace boats {

class BoatDrag;
class Sound;

// Bends before a boat that is dragged slowly into its trigger, and throws it back when the finger lets go.
class Catapult : public Component {
 public:
  Handle<Animator> anim;  // Has the bool "Draw" and the float "Bend", which is 0.5 when upright.
  Object root;            // Its x is the deepest point of a push.
  Handle<ParticleSystem> _particleSystem;
  float maxSpeed = 10;  // Faster boats pass.

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

  void ResetCatapult();
  void ApplyForce(float power);
  void PlaySound();

 private:
  float Power() const;
  float Direction() const { return directionFromLeftToRight ? 1 : -1; }

  Handle<Sound> play;
  Handle<BoatDrag> _boat;
  float _offset = 0;  // From the boat's middle to its bow.
  bool directionFromLeftToRight = true;
  Tween _tween;
};

}  // namespace boats
