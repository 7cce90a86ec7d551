/*
 * Turns changes in a particle system into sounds by comparing its state from one frame or physics
 * step to the next. One component sounds each death, one sounds the rounds of the system by time
 * or by count, and a base class raises birth and death events that its subclass sounds. The first
 * and the last are silent until the boat enters their trigger.
 */
#include "shell/sound/particle_sounds.h"

#include "common/constants_boat.h"
#include "engine/physics/collider.h"
#include "shell/sound/clip_choice.h"

namespace boats {
namespace {

bool IsBoat(Handle<Collider> collider) { return collider->object.HasTag(ConstantsBoat::boatTag); }

}  // namespace

void ParticlesOnCollisionSound::OnCreate() {
  _particleSystem = object.Get<ParticleSystem>();
  _sound = object.Get<Sound>();
}

void ParticlesOnCollisionSound::OnFrame() {
  if (!_canPlaySound || !_particleSystem || !_sound) return;
  const int alive = _particleSystem->ParticleCount();
  // Only the net fall counts: from 10 to 7 plays three times, also when five died and two were
  // born.
  for (int died = _currentNumberOfParticles - alive; died > 0; --died) _sound->PlaySound();
  _currentNumberOfParticles = alive;
}

void ParticlesOnCollisionSound::OnTriggerEnter(Handle<Collider> other) {
  if (IsBoat(other)) _canPlaySound = true;
}

void ParticlesOnCollisionSound::OnTriggerExit(Handle<Collider> other) {
  if (IsBoat(other)) _canPlaySound = false;
}

void ParticlesSound::OnCreate() {
  particleSystem = object.Get<ParticleSystem>();
  if (!particleSystem) return Log::Info("NO PARTICLE SYSTEM ON GAME OBJECT!");
  // With the loop taken off, the system can come to a stop after each round, which is where
  // OnFrame restarts it and clears the played flag.
  _isLooped = std::exchange(particleSystem->loop, false);
  _audioSource = object.Add<AudioSource>();
  _audioSource->volume = volume;
  curParticlesCountForSound = particlesNeedForPlaySound;
}

void ParticlesSound::OnFrame() {
  if (!particleSystem || !_audioSource) return;
  const bool isDue = particlesNeedForPlaySound > 0 ? IsDueByCount() : particleSystem->PlaybackTime() >= startSoundTime;
  // The flag is set only when a sound is due, and holds back others until a new round or
  // IsDueByCount clears it.
  if (isDue && !std::exchange(_isPlayedSound, true)) _audioSource->PlayOneShot(RandomClip(audioClip), volume);
  if (_isLooped && particleSystem->IsStopped()) {
    particleSystem->Play();
    _isPlayedSound = false;
    curParticlesCountForSound = particlesNeedForPlaySound;
  }
}

// With 5 needed and a step of 3, a count rising by one sounds at 5, at 6, which moves the mark to
// 8, and at 9, which moves it to 11.
bool ParticlesSound::IsDueByCount() {
  const int alive = particleSystem->ParticleCount();
  if (_isPlayedSound && alive > curParticlesCountForSound && particlesCountForNextStep > 0) {
    curParticlesCountForSound += particlesCountForNextStep;
    _isPlayedSound = false;
  }
  return alive >= particlesNeedForPlaySound;
}

void ParticleSystemBirthDeathController::OnPhysicsStep() {
  if (!_particles) return;
  const int alive = _particles->ParticleCount();
  const int before = std::exchange(_numberOfParticles, alive);
  // Five births and five deaths within one step leave the count equal and raise nothing.
  if (alive < before) _onParticleDeath.Raise();
  if (alive > before) _onParticleBirth.Raise();
}

// The base class counts outside the trigger too, so particles already there make no sound on
// entry.
void ParticlesSoundOnBirthDeath::OnTriggerEnter(Handle<Collider> other) {
  if (!IsBoat(other)) return;
  _onParticleBirth.AddOnce(this, &ParticlesSoundOnBirthDeath::OnBirth);
  _onParticleDeath.AddOnce(this, &ParticlesSoundOnBirthDeath::OnDeath);
}

void ParticlesSoundOnBirthDeath::OnTriggerExit(Handle<Collider> other) {
  if (!IsBoat(other)) return;
  _onParticleBirth.Remove(this, &ParticlesSoundOnBirthDeath::OnBirth);
  _onParticleDeath.Remove(this, &ParticlesSoundOnBirthDeath::OnDeath);
}

void ParticlesSoundOnBirthDeath::PlayOneOf(const std::vector<AudioClip>& clips, float volume) {
  if (_audioSource) _audioSource->PlayOneShot(RandomClip(clips), volume);
}

}  // namespace boats
