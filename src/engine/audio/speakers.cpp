#include "engine/audio/speakers.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

// The threads that work on speakers. Never destroyed, so that it stays usable while the process ends.
struct Workers {
  std::mutex mutex;
  std::condition_variable changed;
  int atWork = 0;
  int inLibrary = 0;  // Of those, the ones inside a call of the sound library.
};
Workers& workers = *new Workers;

void Count(int Workers::*count, int change) {
  const std::scoped_lock lock(workers.mutex);
  workers.*count += change;
  workers.changed.notify_all();
}

void CountWorker(int change) { Count(&Workers::atWork, change); }

// Around each call of the sound library on a speakers' thread.
class InTheLibrary {
 public:
  InTheLibrary() { Count(&Workers::inLibrary, +1); }
  ~InTheLibrary() { Count(&Workers::inLibrary, -1); }
  InTheLibrary(const InTheLibrary&) = delete;
  InTheLibrary& operator=(const InTheLibrary&) = delete;
};

bool CountReachesNoneWithin(int Workers::*count, std::chrono::milliseconds bound) {
  std::unique_lock lock(workers.mutex);
  return workers.changed.wait_for(lock, bound, [count] { return workers.*count == 0; });
}

// An opening that finds no memory finds no device, rather than ending the process from this thread: the game plays
// on silent, and the frame, which needs memory too, meets the want where it can end the game with its own line.
std::unique_ptr<Mixer> OpenOrNone() noexcept {
  const InTheLibrary inTheLibrary;
  try {
    return Mixer::OpenSpeakers();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

struct Speakers::Shared {
  std::mutex mutex;
  std::condition_variable wished;
  std::unique_ptr<Mixer> mixer;
  bool opened = false;
  bool pausedWish = false;
  bool paused = false;   // As the device is.
  bool calling = false;  // A pause or resume is under way.
  bool closing = false;

  bool HasWork() const { return closing || paused != pausedWish; }

  // Destroys everything of the sound library that it holds before it returns.
  void Work() {
    std::unique_ptr<Mixer> device = OpenOrNone();
    std::unique_lock lock(mutex);
    opened = true;
    if (!device) return;
    mixer = std::move(device);
    while (true) {
      wished.wait(lock, [this] { return HasWork(); });
      if (closing) break;
      const bool pausing = pausedWish;
      calling = true;
      lock.unlock();
      {
        const InTheLibrary inTheLibrary;
        mixer->SetPaused(pausing);
      }
      lock.lock();
      calling = false;
      paused = pausing;
    }
    device = std::move(mixer);
    lock.unlock();
    const InTheLibrary inTheLibrary;
    device.reset();
  }
};

Speakers::Speakers() : _shared(std::make_shared<Shared>()) {
  CountWorker(+1);
  try {
    std::thread([shared = _shared] {
      shared->Work();
      CountWorker(-1);
    }).detach();
  } catch (...) {  // Refused, or no memory for the thread's state.
    CountWorker(-1);
    throw;
  }
}

Speakers::~Speakers() {
  const std::scoped_lock lock(_shared->mutex);
  _shared->closing = true;
  _shared->wished.notify_one();
}

void Speakers::SetPaused(bool paused) {
  const std::scoped_lock lock(_shared->mutex);
  _shared->pausedWish = paused;
  _shared->wished.notify_one();
}

Mixer* Speakers::Settled() {
  const std::scoped_lock lock(_shared->mutex);
  // A wish that was undone while the thread acts on it leaves it at work all the same.
  return _shared->HasWork() || _shared->calling ? nullptr : _shared->mixer.get();
}

bool Speakers::FoundNone() {
  const std::scoped_lock lock(_shared->mutex);
  return _shared->opened && !_shared->mixer;
}

bool SpeakersSettleWithin(std::chrono::milliseconds bound) { return CountReachesNoneWithin(&Workers::atWork, bound); }

bool SpeakersLeaveTheLibraryWithin(std::chrono::milliseconds bound) {
  return CountReachesNoneWithin(&Workers::inLibrary, bound);
}

}  // namespace engine
