/*
 * Starts, advances and ends the playbacks that a source holds, and finds the lowest cutoff for an
 * object. Both ways to play go through Begin, which refuses an empty clip or an inactive source.
 * Audio::Update sets each playback's pitch and loop before Advance uses them.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

namespace engine {

void AudioSource::Play() {
  std::erase_if(_playbacks, [](const Playback& playback) { return !playback.oneShot; });
  Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClip oneShot, float volumeScale) { Begin(oneShot, volumeScale, true); }

void AudioSource::OnEnable() {
  _enabledSources.Add(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  _enabledSources.Remove(this);
  Stop();
}

void AudioSource::Begin(AudioClip begun, float volumeScale, bool oneShot) {
  // Shared by all sources, since the mixer keeps its voices by this id.
  static std::uint64_t lastId = 0;
  if (!begun || !Enabled() || !object.ActiveInHierarchy()) return;
  begun.CountPlay();
  _playbacks.push_back({.id = ++lastId, .clip = begun, .volumeScale = volumeScale, .oneShot = oneShot});
}

void AudioSource::Advance(float seconds) {
  for (Playback& playback : _playbacks) {
    playback.position += seconds * playback.pitch;
    // Wraps to below the length, so the erasure spares loops: 2.1 s into a 2 s clip becomes 0.1.
    if (playback.loop) playback.position = std::fmod(playback.position, playback.clip.Length());
  }
  std::erase_if(_playbacks, [](const Playback& playback) { return playback.position >= playback.clip.Length(); });
}

float LowPassFilter::CutoffFor(Object carrier) {
  float cutoff = kOpenCutoff;
  _enabledFilters.ForEach([&](const LowPassFilter& filter) {
    if (filter.wholeMix || filter.object == carrier) cutoff = std::min(cutoff, filter.cutoffFrequency);
  });
  return cutoff;
}

}  // namespace engine
