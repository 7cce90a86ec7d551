#pragma once

#include <utility>

#include "engine/core/event.h"

namespace framework {

template <class EventHandler>
class Handlers;

// An event that holds each handler at most once. Handlers are given as for an engine::Callback.
template <class... Args>
class Handlers<engine::Callback<Args...>> {
 public:
  template <class... Handler>
  void Add(const Handler&... handler) {
    mEvent.AddOnce(handler...);
  }
  template <class... Handler>
  void Remove(const Handler&... handler) {
    mEvent.Remove(handler...);
  }
  void Clear() { mEvent = {}; }

  void Raise(Args... theArgs) const { mEvent.Raise(theArgs...); }
  // Drops the handlers as it raises them; what they add is kept for the next time.
  void RaiseOnce(Args... theArgs) { std::exchange(mEvent, {}).Raise(theArgs...); }

 private:
  engine::Event<Args...> mEvent;
};

}  // namespace framework
