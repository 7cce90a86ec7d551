#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <new>
#include <string>

namespace engine {

enum class LogType { Error, Warning, Log, Exception };

// Messages go to standard error and to the listeners. A test fails on any error or exception that it did not expect.
namespace Log {

using Listener = std::function<void(LogType type, const std::string& message)>;

void Write(LogType type, const std::string& message);
// Returns the number by which the listener is removed.
int AddListener(Listener listener);
void RemoveListener(int number);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}
void Exception(const std::exception& exception);

}  // namespace Log

// Runs game code so that an exception ends only that call. Running out of memory is not a fault of the call, and no
// other call could go on well, so that is passed on.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}

}  // namespace engine
