/*
 * Keeps the timed calls of all owners in one list, from which Run makes those that are due.
 * Cancelling only empties the owner, and Run erases such entries after its loop, so a call may
 * cancel itself or others while it runs.
 */
#include "engine/scene/delayed_calls.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::DelayedCalls {
namespace {

struct Call {
  LifeId owner;  // Empty once cancelled or done.
  std::string name;
  double time;
  std::optional<float> interval;
  std::function<void()> function;
};

// A deque, so that a running call stays in place while it adds others.
std::deque<Call> calls;

}  // namespace

void Add(LifeId owner, std::string_view name, float delay, std::optional<float> interval, std::function<void()> call) {
  calls.push_back({owner, std::string(name), Time::PreciseNow() + delay, interval, std::move(call)});
}

void Cancel(LifeId owner, std::optional<std::string_view> name) {
  for (Call& call : calls) {
    if (call.owner == owner && (!name || call.name == *name)) call.owner = {};
  }
}

void Run() {
  // The count is taken once, so a call added meanwhile waits for the next Run, even with no delay.
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    Call& call = calls[i];
    if (!call.owner.Alive() || call.time > Time::PreciseNow()) continue;
    if (call.interval) {
      // Counts from the due time, not from now, so lateness does not add up: due at 5 with
      // interval 1 and run at 5.3, it is next due at 6.
      call.time += *call.interval;
    } else {
      call.owner = {};
    }
    Guarded(call.function);
  }
  std::erase_if(calls, [](const Call& call) { return !call.owner.Alive(); });
}

}  // namespace engine::DelayedCalls
