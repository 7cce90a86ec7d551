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
  std::condition_variable ended;
  int atWork = 0;
};
Workers& workers = *new Workers;

void CountWorker(int change) {
  const std::scoped_lock lock(workers.mutex);
  workers.atWork += change;
  if (workers.atWork == 0) workers.ended.notify_all();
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
    std::unique_ptr<Mixer> device = Mixer::OpenSpeakers();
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
      mixer->SetPaused(pausing);
      lock.lock();
      calling = false;
      paused = pausing;
    }
    device = std::move(mixer);
    lock.unlock();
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

bool SpeakersSettleWithin(std::chrono::milliseconds bound) {
  std::unique_lock lock(workers.mutex);
  return workers.ended.wait_for(lock, bound, [] { return workers.atWork == 0; });
}

}  // namespace engine
