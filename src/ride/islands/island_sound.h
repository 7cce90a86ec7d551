#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_clip.h"

namespace boats {

// An island's effects, at a volume that the scene may change. What is missing is passed over.
class IslandSound : public Component {
 public:
  AudioClip clip;
  std::vector<AudioClip> clips;

  void PlaySound();
  void PlaySoundClip(int i);
  // One of `clips`, or `clip` when there are none.
  void PlayRandomSound();
  void SetVolume(float volume) { _volume = volume; }

 private:
  float _volume = 0.5f;
};

}  // namespace boats
