#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_clip.h"

namespace boats {

// Holds an object's effects and plays them through the SoundsPlayer. What is missing is passed over.
class Sound : public Component {
 public:
  AudioClip clip;
  std::vector<AudioClip> clips;
  float delay = 0;

  void PlaySound();
  // Plays `clip` at most once per `delay` seconds.
  void PlaySoundWDelay();
  void AllowPlayback() { _isPlaybackAllowed = true; }
  void PlaySoundClip(int i) { PlaySoundClip2(i, 1); }
  void PlaySoundClip2(int id, float volume);
  // One of `clips`, or `clip` when there are none.
  void PlayRandomSound() { PlayRandomSoundIn(0, static_cast<int>(clips.size())); }
  // The end is left out.
  void PlayRandomSoundIn(int startIndex, int endIndex);
  // Cuts every effect in the scene, since all share one source.
  void StopSoundClip();

 private:
  bool _isPlaybackAllowed = true;
};

}  // namespace boats
