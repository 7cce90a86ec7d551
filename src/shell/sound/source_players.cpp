/*
 * Sends clips and loops to an audio source that each component looks up once as it starts; without
 * one, its calls do nothing.
 */
#include "shell/sound/source_players.h"

#include "shell/sound/clip_choice.h"

namespace boats {

void SoundWithSource::OnCreate() { _source = object.GetInParent<AudioSource>(); }

void SoundWithSource::PlaySoundClip(int i) { PlayOnce(ClipAt(_clips, i)); }

void SoundWithSource::PlayRandomSound() { PlayOnce(RandomClip(_clips)); }

void SoundWithSource::PlayOnce(AudioClip chosen) {
  if (_source) _source->PlayOneShot(chosen);
}

void SoundWithSource::StopSoundClip() {
  if (_source) _source->Stop();
}

// The list keeps its length and only its entries are emptied. `clip` is untouched, so PlaySound
// still has its own.
void SoundWithSource::SetClipsNull() { std::ranges::fill(_clips, AudioClip()); }

void SoundLoop::OnCreate() {
  loopSourse = object.Get<AudioSource>();
  if (!loopSourse) return;
  // Leaves PlayLoopSound as the way to start the loop, rather than the enabling of the source.
  loopSourse->playOnEnable = false;
  loopSourse->loop = true;
  // The source may have been enabled before this component came up.
  loopSourse->Stop();
}

void SoundLoop::PlayLoopSound() {
  if (loopSourse) loopSourse->Play();
}

void SoundLoop::StopLoopSound() {
  if (loopSourse) loopSourse->Stop();
}

void PlayRandomAudioClip::OnFirstFrame() { _source = object.Get<AudioSource>(); }

void PlayRandomAudioClip::PlayRandomSound() {
  if (_source) _source->PlayOneShot(RandomClip(clips));
}

}  // namespace boats
