#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"

namespace engine {
class Water;
}

namespace boats {

// Plays the game's short effects, and the splashes of every loaded scene's waters, on the audio source of its object.
class SoundsPlayer : public Component {
 public:
  static inline Handle<SoundsPlayer> instance;

  // Plays on the global player, when there is one.
  static void Play(AudioClip clip, float volume = 1);

  void PlaySoundOneShot(AudioClip clip, float volume = 1);
  // Cuts every effect that still sounds.
  void StopPlaying();

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<AudioSource> Source();
  void ListenToWaters();

  Handle<AudioSource> _audioSource;
  std::vector<Handle<Water>> _waters;
};

}  // namespace boats
