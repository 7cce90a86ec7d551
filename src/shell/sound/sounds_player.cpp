/*
 * Finds every water when it is enabled and after each scene load, and ties their splash events to
 * its own one-shot playback.
 */
#include "shell/sound/sounds_player.h"

#include "engine/scene/scenes.h"
#include "engine/water/water.h"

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
  // Looked up on first use, and again on later calls for as long as none is held.
  if (!_audioSource) _audioSource = object.Get<AudioSource>();
  return _audioSource;
}

void SoundsPlayer::OnEnable() {
  ListenToWaters();
  Scenes::onLoaded.Add(this, &SoundsPlayer::ListenToWaters);
}

void SoundsPlayer::OnDisable() {
  Scenes::onLoaded.Remove(this, &SoundsPlayer::ListenToWaters);
  for (const Handle<Water>& water : _waters) {
    // A water may have gone with its scene since the list was made, so its handle is tested first.
    if (water) water->onSplashSound.Remove(this, &SoundsPlayer::PlaySoundOneShot);
  }
}

void SoundsPlayer::ListenToWaters() {
  _waters = FindComponents<Water>(Include::Inactive);
  for (const Handle<Water>& water : _waters) water->onSplashSound.AddOnce(this, &SoundsPlayer::PlaySoundOneShot);
}

}  // namespace boats
