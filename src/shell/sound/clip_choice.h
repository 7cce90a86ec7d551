#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

namespace boats {

// None for an index outside the list; playing none does nothing.
inline engine::AudioClip ClipAt(const std::vector<engine::AudioClip>& clips, int index) {
  return index >= 0 && index < std::ssize(clips) ? clips[index] : engine::AudioClip();
}

inline engine::AudioClip RandomClip(const std::vector<engine::AudioClip>& clips) {
  return ClipAt(clips, engine::Random::Range(0, static_cast<int>(clips.size())));
}

}  // namespace boats
