#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// Listeners are given as for a Callback, are called in the order added, and die with their owners. A listener added
// during a raise waits for the next one; one removed or destroyed during a raise is not called.
template <class... Args>
class Event {
 public:
  // Adding twice holds twice.
  template <class... Listener>
  void Add(Listener&&... listener) {
    std::erase_if(_listeners, [](const auto& held) { return !*held; });
    _listeners.push_back(std::make_shared<Callback<Args...>>(std::forward<Listener>(listener)...));
  }

  // Holds the listener once, however often it is added.
  template <class... Listener>
  void AddOnce(const Listener&... listener) {
    Remove(listener...);
    Add(listener...);
  }

  // Takes out the listener's latest entry.
  template <class... Listener>
  void Remove(const Listener&... listener) {
    const Callback<Args...> unwanted(listener...);
    const auto found =
        std::find_if(_listeners.rbegin(), _listeners.rend(), [&](auto& held) { return *held == unwanted; });
    if (found == _listeners.rend()) return;
    **found = nullptr;
    _listeners.erase(std::next(found).base());
  }

  // Takes out everything that `owner` added, lambdas included.
  void RemoveAllOf(const Lifetime* owner) {
    for (const auto& held : _listeners) {
      if (held->Owner() == owner->Life()) *held = nullptr;
    }
  }

  void Clear() {
    for (const auto& held : _listeners) *held = nullptr;
    _listeners.clear();
  }

  bool Empty() const {
    return std::none_of(_listeners.begin(), _listeners.end(), [](const auto& held) { return bool(*held); });
  }

  void Raise(Args... args) const {
    if (_listeners.empty()) return;
    const auto listeners = _listeners;
    for (const auto& listener : listeners) (*listener)(args...);
  }

 private:
  std::vector<std::shared_ptr<Callback<Args...>>> _listeners;
};

}  // namespace engine
