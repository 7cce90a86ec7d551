#pragma once

#include "common/prelude.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace boats {

// Fades a dark cloud's sprite in and out.
class FadeInOnEnable : public Component {
 public:
  // Left where they are when the cloud darkens.
  std::vector<Object> _particles;

  void EnableDarkCloud();
  void DisableDarkCloud();
  void OnFirstFrame() override { _sprite = object.Get<SpriteRenderer>(); }

 private:
  void FadeTo(float alpha, float seconds);

  Handle<SpriteRenderer> _sprite;
  Tween _tween;
};

// Switches its object's particle system between its own emission and a stronger one.
class ParticleSystemEmission : public Component {
 public:
  float _toEmission = 50;
  float _toSpeed = 0.5f;
  float _toSize = 1;

  void Set(bool strong);
  void SetFor(float duration);
  void OnCreate() override;

 private:
  Handle<ParticleSystem> _system;
  float _initialEmission = 0;
  ParticleRange _initialSpeed;
  ParticleRange _initialSize;
};

}  // namespace boats
