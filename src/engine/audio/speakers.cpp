#include "engine/audio/speakers.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Nothing to destroy, so that the count stays readable while the process ends.
std::atomic<int> threadsAtWork = 0;

// The work destroys everything of the sound library that it holds before it returns.
template <class Work>
void RunAside(Work work) {
  ++threadsAtWork;
  try {
    std::thread([work = std::move(work)]() mutable {
      work();
      --threadsAtWork;
    }).detach();
  } catch (...) {  // Refused, or no memory for the thread's state.
    --threadsAtWork;
    throw;
  }
}

}  // namespace

struct SpeakersOpening::Shared {
  std::mutex mutex;
  bool over = false;
  bool abandoned = false;
  std::unique_ptr<Mixer> speakers;
};

SpeakersOpening::SpeakersOpening() : _shared(std::make_shared<Shared>()) {
  RunAside([shared = _shared] {
    std::unique_ptr<Mixer> speakers = Mixer::OpenSpeakers();
    {
      const std::scoped_lock lock(shared->mutex);
      if (!shared->abandoned) {
        shared->speakers = std::move(speakers);
        shared->over = true;
        return;
      }
    }
    speakers.reset();
  });
}

SpeakersOpening::~SpeakersOpening() {
  std::unique_ptr<Mixer> opened;
  {
    const std::scoped_lock lock(_shared->mutex);
    _shared->abandoned = true;
    opened = std::move(_shared->speakers);
  }
  if (opened) CloseSpeakersAside(std::move(opened));
}

std::optional<std::unique_ptr<Mixer>> SpeakersOpening::Take() {
  const std::scoped_lock lock(_shared->mutex);
  if (!std::exchange(_shared->over, false)) return std::nullopt;
  return std::move(_shared->speakers);
}

void CloseSpeakersAside(std::unique_ptr<Mixer> speakers) noexcept {
  try {
    RunAside([speakers = std::move(speakers)]() mutable { speakers.reset(); });
  } catch (...) {
    // Where no thread can be started, or memory has run out, the speakers close here.
  }
}

bool SpeakersAreSettled() { return threadsAtWork == 0; }

}  // namespace engine
