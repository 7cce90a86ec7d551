/*
 * Runs a cloud sprite's fades through a single tween, and swaps a particle system between the
 * values read from it at creation and a stronger set.
 */
#include "shell/behaviours/effects.h"

#include "engine/tween/tweens.h"

namespace boats {

void FadeInOnEnable::EnableDarkCloud() {
  for (const Object& particles : _particles) particles.SetParent(nullptr);
  FadeTo(0.55f, 2);
}

void FadeInOnEnable::DisableDarkCloud() { FadeTo(0, 1); }

void FadeInOnEnable::FadeTo(float alpha, float seconds) {
  // Both fades share this tween; were the old one left running, two would write the same alpha at
  // once.
  _tween.Kill();
  _tween = Tweens::Fade(_sprite, alpha, seconds);
}

// Set falls back on these values, so they must be read before it first runs.
void ParticleSystemEmission::OnCreate() {
  _system = object.Get<ParticleSystem>();
  _initialEmission = _system->rateOverTime;
  _initialSpeed = _system->startSpeed;
  _initialSize = _system->startSize;
}

void ParticleSystemEmission::Set(bool strong) {
  _system->rateOverTime = strong ? _toEmission : _initialEmission;
  _system->startSpeed = strong ? _toSpeed : _initialSpeed;
  _system->startSize = strong ? _toSize : _initialSize;
}

void ParticleSystemEmission::SetFor(float duration) {
  Set(true);
  Timeout(this, duration, [this] { Set(false); });
}

}  // namespace boats
