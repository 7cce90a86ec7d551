#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace engine {

// Plays its own clip, and any number of one-shots over it. It plays by the game clock, with or without a device, and
// only while it is enabled on an active object. The fields may change at any time.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;  // 0 to 1, for the one-shots too.
  float pitch = 1;   // The speed: 2 is an octave up, 0 stands still.
  bool loop = false;
  bool playOnEnable = false;

  // Starts `clip` from its beginning.
  void Play();
  void PlayOneShot(AudioClip oneShot, float volumeScale = 1);
  // Ends the one-shots too.
  void Stop() { _playbacks.clear(); }
  // Whether the clip or any one-shot sounds.
  bool IsPlaying() const { return !_playbacks.empty(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;

  static inline Roster<AudioSource> _enabledSources;

  void Begin(AudioClip begun, float volumeScale, bool oneShot);
  void Advance(float seconds);

  std::vector<Playback> _playbacks;
};

// Muffles the sources on its object, or everything that sounds.
class LowPassFilter : public Component {
 public:
  float cutoffFrequency = kOpenCutoff;  // Hertz.
  bool wholeMix = false;

  void OnEnable() override { _enabledFilters.Add(this); }
  void OnDisable() override { _enabledFilters.Remove(this); }

  // The lowest cutoff among the filters that apply to the sources of that object.
  static float CutoffFor(Object carrier);

 private:
  static inline Roster<LowPassFilter> _enabledFilters;
};

}  // namespace engine
