#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "shell/sound/sound.h"

// Sounds for the particle system on the same object.
namespace boats {

// Plays its object's Sound for each particle that dies while the boat is inside the object's trigger.
class ParticlesOnCollisionSound : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

 private:
  Handle<ParticleSystem> _particleSystem;
  Handle<Sound> _sound;
  int _currentNumberOfParticles = 0;
  bool _canPlaySound = false;
};

// Plays one of its clips once the system has run long enough, or has enough particles. It takes over a looping
// system's loop, so that each round sounds.
class ParticlesSound : public Component {
 public:
  std::vector<AudioClip> audioClip;
  float volume = 1;
  float startSoundTime = 0.1f;
  int particlesNeedForPlaySound = 0;  // Above 0 it goes by the count in place of the time.
  int particlesCountForNextStep = 0;  // It sounds again each time the count has grown by so many.

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool IsDueByCount();

  Handle<ParticleSystem> particleSystem;
  Handle<AudioSource> _audioSource;
  int curParticlesCountForSound = 0;
  bool _isLooped = false;
  bool _isPlayedSound = false;
};

// Raises one event for each physics step in which the particles have become more, and another when fewer.
class ParticleSystemBirthDeathController : public Component {
 public:
  Event<> _onParticleBirth;
  Event<> _onParticleDeath;

  void OnFirstFrame() override { _particles = object.Get<ParticleSystem>(); }
  void OnPhysicsStep() override;

 private:
  Handle<ParticleSystem> _particles;
  int _numberOfParticles = 0;
};

// Sounds those events on its object's source while the boat is inside the object's trigger.
class ParticlesSoundOnBirthDeath : public ParticleSystemBirthDeathController {
 public:
  float _volumeBirth = 1;
  float _volumeDeath = 1;
  std::vector<AudioClip> _birthSoundClips;
  std::vector<AudioClip> _deathSoundClips;

  void OnBirth() { PlayOneOf(_birthSoundClips, _volumeBirth); }
  void OnDeath() { PlayOneOf(_deathSoundClips, _volumeDeath); }

  void OnCreate() override { _audioSource = object.Get<AudioSource>(); }
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

 private:
  void PlayOneOf(const std::vector<AudioClip>& clips, float volume);

  Handle<AudioSource> _audioSource;
};

}  // namespace boats
