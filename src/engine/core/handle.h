#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace engine {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

// A reference that reads as none once its target is destroyed. Reaching through an empty one throws, which ends the
// running callback with a logged exception. T may be only declared, and may be an interface of a component.
template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  Handle(T* target, LifeId life) : _target(target), _life(life) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U* target)
      : _target(target), _life(target ? target->Life() : LifeId()) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
      : _target(other.Get()), _life(other.Life()) {}

  explicit operator bool() const { return _life.Alive(); }
  // Null when empty. Do not keep the pointer beyond the call.
  T* Get() const { return _life.Alive() ? _target : nullptr; }
  T* operator->() const {
    if (!_life.Alive()) ThrowEmptyHandle(typeid(T*));
    return _target;
  }
  T& operator*() const { return *operator->(); }
  LifeId Life() const { return _life; }

  // The same target as another of its types, or none.
  template <class U>
  Handle<U> As() const {
    U* target = dynamic_cast<U*>(Get());
    return target ? Handle<U>(target, _life) : Handle<U>();
  }

  // All empty handles are equal.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return _life == other.Life() || (!*this && !other);
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  LifeId _life;
};

}  // namespace engine
