#pragma once

#include <chrono>
#include <memory>

#include "engine/audio/mixer.h"

namespace engine {

// A sound server can take as long as it likes to answer, or never answer at all, so the speakers' device has a thread
// of its own, which opens it, pauses and resumes it as it is asked, and closes it, one call after another. No frame
// waits for that thread; only the end of the process does, for a bound.
class Speakers {
 public:
  // Throws std::system_error when no thread can be started.
  Speakers();
  // The thread closes the device once its call of the moment is over, and ends.
  ~Speakers();
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;

  // The latest wish wins: one that is undone before the thread comes to it costs no call.
  void SetPaused(bool paused);
  // The mixer, for this frame, once the device is open and has done all it was asked; null until then, and where there
  // is no device. Nothing else calls into the device meanwhile, so the frame's own calls never wait behind one of the
  // thread's.
  Mixer* Settled();
  // Whether the opening is over and found no device.
  bool FoundNone();

 private:
  struct Shared;
  std::shared_ptr<Shared> _shared;
};

// Whether every thread that works on speakers has ended within `bound`, since the sound library's statics are
// destroyed on the way out of the process.
bool SpeakersSettleWithin(std::chrono::milliseconds bound);
// Whether no thread that works on speakers is inside a call of the sound library within `bound`, for an end that
// cannot wait for them to close their devices: one that waits for its next wish may be cut, but not one that is
// making the library's shared files.
bool SpeakersLeaveTheLibraryWithin(std::chrono::milliseconds bound);

}  // namespace engine
