#pragma once

#include "common/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace boats {

class PinataToyShoot;
class Sound;

// Each tap swings the pinata; every few hits a toy comes out, and now and then a hit is a super hit.
class PinataController : public Component {
 public:
  Handle<Sound> _sound;
  Handle<PinataToyShoot> _pinataToy;
  float _touchForce = 0;
  float _timeBetweenClicks = 0;
  Handle<ParticleSystem> _squareParticle;
  Handle<ParticleSystem> _hitParticle;
  Handle<ParticleSystem> _superHitParticle;
  Handle<Animator> _animator;

  void OnFirstFrame() override;

  void SetOnIsland() { _onIsland = true; }
  void SetNotOnIsland() { _onIsland = false; }
  void PinataClick();
  void AddForceOnTouch();

 private:
  void Hit();

  Handle<Rigidbody> _body;
  int _direction = 1;
  // Hits towards the next super hit, and towards the next toy. The very first hit gives a toy.
  int _counter = 10;
  int _animCounter = 11;
  bool _canClick = true;
  bool _onIsland = false;
};

}  // namespace boats
