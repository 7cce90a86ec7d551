/*
 * Hands picture bytes to one background thread and lets the owner poll for the pixels. The
 * PictureDecoding and the thread share each job, so either may let go of it first. The mutex
 * guards the queue, the current job and the stop flag. A job's bytes and result are handed over by
 * its done flag instead: the thread is finished with both before it sets the flag, and the owner
 * reads them only after seeing it.
 */
#include "engine/render/untrusted/picture_decoding.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/limits.h"
#include "engine/render/untrusted/untrusted_image.h"

namespace engine {

struct PictureJob {
  std::vector<uint8_t> bytes;
  PictureDecoding::Decoder decode;
  std::optional<Bitmap> result;
  std::atomic<bool> abandoned = false;
  std::atomic<bool> done = false;
};

namespace {

// One thread for all pictures, started by the first one. At exit it drops what waits and abandons what it decodes,
// which it notices within a row, so that it never holds a quit up.
class PictureThread {
 public:
  static PictureThread& Get() {
    static PictureThread thread;
    return thread;
  }

  void Add(std::shared_ptr<PictureJob> job) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(job));
    _wake.notify_one();
  }

  ~PictureThread() {
    {
      const std::lock_guard lock(_mutex);
      _stopping = true;
      for (const auto& job : _waiting) job->abandoned = true;
      if (_current) _current->abandoned = true;
    }
    _wake.notify_one();
    _thread.join();
  }

 private:
  PictureThread() : _thread(StartThread(&PictureThread::Run, this)) {}

  void Run() {
    while (const std::shared_ptr<PictureJob> job = Next()) {
      // A job abandoned while it waited is not decoded, but still becomes done, without a result.
      if (!job->abandoned) job->result = job->decode(job->bytes, job->abandoned);
      // Pairs with the acquire in IsDone: whoever sees true also sees the finished result.
      job->done.store(true, std::memory_order_release);
      const std::lock_guard lock(_mutex);
      _current = nullptr;
    }
  }

  // None once the thread is to stop.
  std::shared_ptr<PictureJob> Next() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
    if (_stopping) return nullptr;
    _current = std::move(_waiting.front());
    _waiting.pop_front();
    return _current;
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<PictureJob>> _waiting;
  std::shared_ptr<PictureJob> _current;
  bool _stopping = false;
  // Comes last because Run starts during construction and needs the members above to exist
  // already.
  std::thread _thread;
};

}  // namespace

PictureDecoding::PictureDecoding(std::vector<uint8_t> bytes, Decoder decode) : _job(std::make_shared<PictureJob>()) {
  _job->bytes = std::move(bytes);
  _job->decode = std::move(decode);
  PictureThread::Get().Add(_job);
}

PictureDecoding::~PictureDecoding() { _job->abandoned = true; }

bool PictureDecoding::IsDone() const { return _job->done.load(std::memory_order_acquire); }

std::vector<uint8_t> PictureDecoding::TakeBytes() { return IsDone() ? std::move(_job->bytes) : std::vector<uint8_t>(); }

Texture PictureDecoding::Picture() {
  if (!IsDone() || !_job->result) return Texture();
  Texture picture(std::move(*_job->result));
  // A moved-from optional still counts as full; without the reset a second call would make a
  // texture from the emptied bitmap.
  _job->result.reset();
  return picture;
}

}  // namespace engine
