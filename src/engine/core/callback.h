#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {

// The owner of a callback that never dies, as in a test: `event.Add(Unowned(), [&] { ++calls; })`.
struct Unowned {
  LifeId Life() const { return LifeId::Forever(); }
};

// `this`, a handle, an Object or Unowned().
template <class T>
concept CallbackOwner = requires(const T& owner) {
  owner.Life();
}
|| requires(const T& owner) { owner->Life(); };

// A function that dies with its owner. It may take the arguments or ignore them all:
//   {this, &Door::Open}    {door, &Door::SetOpen, true}    {this, [this] { ... }}    &StaticFunction
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // A static function, or a lambda that captures nothing.
  template <class F>
  requires(std::is_convertible_v<F, void (*)(Args...)> && !std::is_null_pointer_v<F>) Callback(F function)
      : Callback(Unowned(), static_cast<void (*)(Args...)>(function)) {}

  // `bound` values are passed in place of the arguments.
  template <CallbackOwner Owner, class F, class... Bound>
  Callback(const Owner& owner, F function, Bound... bound) {
    if constexpr (std::is_pointer_v<Owner>) {
      _owner = owner->Life();
    } else {
      _owner = owner.Life();
    }
    if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
      std::memcpy(_identity.data(), &function, sizeof function);
    }
    if constexpr (!std::is_member_function_pointer_v<F>) {
      Bind(std::move(function), std::move(bound)...);
    } else if constexpr (std::is_pointer_v<Owner>) {
      Bind(function, owner, std::move(bound)...);
    } else if constexpr (requires { owner.Get(); }) {
      Bind(function, owner.Get(), std::move(bound)...);
    } else {
      Bind(function, owner, std::move(bound)...);
    }
  }

  explicit operator bool() const { return _owner.Alive(); }

  // Does nothing when empty or when the owner is gone. An exception is logged and goes no further.
  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = _function;  // The call may overwrite this callback.
    Guarded([&] { (*function)(args...); });
  }

  LifeId Owner() const { return _owner; }
  // The same owner and named function. A lambda with an owner equals only its own copies.
  bool operator==(const Callback& other) const {
    return _owner == other._owner && _identity == other._identity &&
           (_identity != Identity{} || _function == other._function);
  }

 private:
  using Function = std::function<void(Args...)>;
  using Identity = std::array<unsigned char, 2 * sizeof(void*)>;

  template <class F, class... Leading>
  void Bind(F function, Leading... leading) {
    _function = std::make_shared<Function>([=]([[maybe_unused]] Args... args) mutable {
      if constexpr (std::is_invocable_v<F&, Leading&..., Args...>) {
        std::invoke(function, leading..., args...);
      } else {
        std::invoke(function, leading...);
      }
    });
  }

  LifeId _owner;
  Identity _identity{};
  std::shared_ptr<Function> _function;
};

using Action = Callback<>;

}  // namespace engine
