#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

// A cutoff at which a low-pass filter lets everything through, in hertz.
inline constexpr float kOpenCutoff = 22000;

// One clip being played, as the game clock has it. The mixer makes the device follow, as far as it has voices.
struct Playback {
  std::uint64_t id = 0;  // Later ones are higher.
  AudioClip clip;
  float position = 0;  // Seconds into the clip.
  float volumeScale = 1;
  bool oneShot = false;

  // Taken over from the source every frame.
  bool loop = false;
  float gain = 0;
  float pitch = 1;
  float cutoff = kOpenCutoff;
};

}  // namespace engine
