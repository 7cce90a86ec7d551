#pragma once

#include <AL/al.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/playback.h"

namespace engine {

// Decoded short clips by name. They belong to the device's context and go with it.
using ClipBuffers = std::map<std::string, ALuint>;

// The device's side of one playback. A short clip plays from a shared buffer, a long one is streamed.
class Voice {
 public:
  Voice(const Playback& playback, ClipBuffers& buffers);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  // Each frame, one of these two.
  void Follow(const Playback& playback);
  // For a voice whose playback is gone: lets it ring out or fades it, so that it never clicks. True once it is silent.
  bool Release(float seconds);

 private:
  void SetCutoff(float cutoff);
  void FeedStream();
  bool IsSounding() const;

  ALuint _source = 0;
  ALuint _filter = 0;
  Playback _playback;
  float _cutoff = kOpenCutoff;
  float _fade = 1;
  float _releasedFor = 0;
  bool _started = false;

  std::unique_ptr<OggReader> _stream;
  std::vector<ALuint> _streamBuffers;
  std::vector<ALuint> _idleBuffers;
};

}  // namespace engine
