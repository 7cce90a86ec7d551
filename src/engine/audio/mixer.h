#pragma once

#include <AL/alc.h>

#include <list>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

// An open output and its voices. One plays at a time; others may still be closing on threads of their own.
class Mixer {
 public:
  // Null when there is no such output.
  static std::unique_ptr<Mixer> OpenSpeakers();
  static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

  Mixer(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // Gives voices to the playbacks that matter most and releases all others.
  void Update(std::vector<Playback> playbacks, float seconds);
  void SetPaused(bool paused);
  // Loopback only: mixes the next stereo samples.
  void Render(std::span<float> samples);

 private:
  static std::unique_ptr<Mixer> Open(ALCdevice* device, std::vector<ALCint> attributes);

  ALCdevice* _device;
  ALCcontext* _context;
  ClipBuffers _buffers;
  std::map<std::uint64_t, std::unique_ptr<Voice>> _voices;  // By playback.
  std::list<std::unique_ptr<Voice>> _released;
};

}  // namespace engine
