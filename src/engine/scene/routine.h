#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

// A coroutine that a component runs across frames:
//
//   Routine Door::OpenSlowly(float pause) {
//     co_await Seconds(pause);
//     while (IsBlocked()) co_await NextFrame();
//     co_await Swing();  // Another routine, to its end.
//   }
//
// g++ 12 miscompiles a temporary lambda or aggregate inside a co_await, and a co_await inside a condition. So a routine
// is a named function with by-value parameters, and each wait is a plain statement.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
        return done.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    _coroutine.promise().caller = caller;
    return _coroutine;
  }
  void await_resume() const {
    if (_coroutine.promise().failure) std::rethrow_exception(_coroutine.promise().failure);
  }

 private:
  friend class Routines;
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

// True while the routine runs.
using RoutineId = Handle<struct RunningRoutine>;

// What a routine can wait for. A wait in frames or seconds never ends in the frame in which it began.
class Wait {
 public:
  enum class Kind { Seconds, RealSeconds, PhysicsStep, EndOfFrame };

  explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  Kind _kind;
  float _seconds;
};

inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
// Whatever the time scale.
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
inline Wait NextFrame() { return Seconds(0); }
inline Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
// After this frame is drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

}  // namespace engine
