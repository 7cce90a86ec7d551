#include "shell/sound/sounds_player.h"

namespace boats {

void SoundsPlayer::Play(AudioClip clip, float volume) {
  if (instance) instance->PlaySoundOneShot(clip, volume);
}

void SoundsPlayer::PlaySoundOneShot(AudioClip clip, float volume) {
  if (const auto source = Source()) source->PlayOneShot(clip, volume);
}

void SoundsPlayer::StopPlaying() {
  if (const auto source = Source()) source->Stop();
}

Handle<AudioSource> SoundsPlayer::Source() {
  if (!_audioSource) _audioSource = object.Get<AudioSource>();
  return _audioSource;
}

void SoundsPlayer::OnCreate() { instance = this; }

void SoundsPlayer::OnEnable() {}

void SoundsPlayer::OnDisable() {}

}  // namespace boats
