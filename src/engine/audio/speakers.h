#pragma once

#include <memory>
#include <optional>

#include "engine/audio/mixer.h"

namespace engine {

// A sound server can take as long as it likes to answer, or never answer at all, so the speakers open and close on
// threads of their own, and nothing waits for them.
class SpeakersOpening {
 public:
  // Throws std::system_error when no thread can be started.
  SpeakersOpening();
  // An opening that is still under way closes what it opens by itself.
  ~SpeakersOpening();
  SpeakersOpening(const SpeakersOpening&) = delete;
  SpeakersOpening& operator=(const SpeakersOpening&) = delete;

  // Nothing until the opening is over; then the mixer, which is null when there is no device.
  std::optional<std::unique_ptr<Mixer>> Take();

 private:
  struct Shared;
  std::shared_ptr<Shared> _shared;
};

// For destructors and the end of the app, so it throws nothing.
void CloseSpeakersAside(std::unique_ptr<Mixer> speakers) noexcept;

// Whether a thread that opens or closes the speakers is still at work in the sound library.
bool SpeakersAreSettled();

}  // namespace engine
