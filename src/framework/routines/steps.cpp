/*
 * Ties a coroutine frame to a shared pointer whose deleter destroys it, so the frame lives as long
 * as the last copy of its Steps.
 */
#include "framework/routines/steps.h"

#include <utility>

namespace framework {

Steps::Steps(Handle theHandle)
    : mFrame(theHandle.address(), [](void* frame) { Handle::from_address(frame).destroy(); }) {}

bool Steps::MoveNext() const {
  const Handle handle = Handle::from_address(mFrame.get());
  if (!handle || handle.done()) return false;
  // Cleared before resuming, so a routine that ends or throws does not hold on to its last inner
  // routine.
  handle.promise().current = nullptr;
  handle.resume();
  if (handle.promise().failure) std::rethrow_exception(std::exchange(handle.promise().failure, nullptr));
  return !handle.done();
}

Steps Steps::Current() const { return mFrame ? Handle::from_address(mFrame.get()).promise().current : Steps(); }

}  // namespace framework
