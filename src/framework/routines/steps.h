#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>

namespace framework {

// A routine that advances one step at a time. `co_yield nullptr;` waits for the next update, and `co_yield inner;` for
// that routine's end. Copies are the same routine; a default one is none. Take parameters by value.
class Steps {
 public:
  struct promise_type;

  Steps() = default;
  Steps(std::nullptr_t) {}

  explicit operator bool() const { return mFrame != nullptr; }
  bool operator==(const Steps&) const = default;

  // False once the routine has ended. What the routine throws comes out here, and ends it.
  bool MoveNext() const;
  // The routine that it last yielded, or none.
  Steps Current() const;

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Steps(Handle theHandle);

  std::shared_ptr<void> mFrame;
};

struct Steps::promise_type {
  Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(const Steps& theInner) {
    current = theInner;
    return {};
  }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Steps current;
  std::exception_ptr failure;
};

}  // namespace framework
