/*
 * Turns taps into swings of the pinata, which alternate between the two sides. An accepted tap
 * blocks further ones for _timeBetweenClicks, then pushes the body, plays the effects and moves
 * two separate counts forward, one towards a toy and one towards a super hit.
 */
#include "minigames/pinata/pinata_controller.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "minigames/pinata/pinata_toy_shoot.h"
#include "ride/hero/hero.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

struct HitKind {
  float strength;
  const char* state;
  int toyThreshold;
  const char* heroAnimation;
};

constexpr HitKind kNormalHit{1, "OnHit", 11, "Fun2"};
constexpr HitKind kSuperHit{2, "SuperHit", 4, "Fun"};
constexpr int kHitsBetweenSuperHits = 20;

void Replay(Handle<ParticleSystem> particles) {
  particles->Stop();
  particles->Play();
}

}  // namespace

void PinataController::OnFirstFrame() { _body = object.Get<Rigidbody>(); }

void PinataController::PinataClick() {
  if (_onIsland) AddForceOnTouch();
}

void PinataController::AddForceOnTouch() {
  if (!std::exchange(_canClick, false)) return;
  // Ends the swing in progress, so that the new push does not add to it.
  _body->Stop();
  CallLater("AllowClick", _timeBetweenClicks, [this] { _canClick = true; });
  Hit();
}

void PinataController::Hit() {
  // Tested before the count goes up: starting from 10, the twelfth hit is the first to see 21 and
  // be super. The reset to 0 is followed by the increment below, so the next one comes 21 hits
  // later.
  const bool isSuper = _counter > kHitsBetweenSuperHits;
  const HitKind& kind = isSuper ? kSuperHit : kNormalHit;
  _body->AddForce(kind.strength * _touchForce * Vec2(_direction, 1));
  _animator->Play(kind.state, 0);
  Replay(_squareParticle);
  Replay(_hitParticle);
  if (isSuper) {
    _counter = 0;
    Replay(_superHitParticle);
    _sound->PlaySound();
  } else {
    _sound->PlayRandomSound();
  }

  // After a toy the count restarts at 1, so the eleventh normal hit gives the next one. A super
  // hit gives one from a count of 4.
  if (_animCounter >= kind.toyThreshold) {
    _pinataToy->ShootAToy();
    Hero::instance->PlayAnimation(kind.heroAnimation);
    _animCounter = 0;
  }
  ++_animCounter;
  ++_counter;
  _direction = -_direction;
}

}  // namespace boats
