#pragma once

#include <string>
#include <vector>

namespace boats {

// Collects the errors and exceptions that are logged while it lives. Only the newest watch sees them, so a test that
// expects one makes its own; any that reach the watch around every test fail that test.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  const std::vector<std::string>& Errors() const { return _errors; }

 private:
  std::vector<std::string> _errors;
  LogWatch* _outer;
  int _listener;
};

}  // namespace boats
