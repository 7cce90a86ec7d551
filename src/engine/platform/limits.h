#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {

// What the program needs of the limits that a shell or a service sets on it.
struct Needs {
  std::uint64_t openFiles = 0;
  // Bytes of address space, and of data: private writable memory, such as the heap and the threads' stacks.
  std::uint64_t addressSpace = 0;
  std::uint64_t data = 0;
};

// Raises the soft limit on open files to the hard one, and sets the soft limit on processor time a few seconds below a
// hard one, so that a quit can save before the system kills the program. The programs that this one starts get the
// limits back as they were. Then throws, with a line fit for the user, where a limit is below what is needed. Once, at
// the start, before any thread.
void CheckLimits(const Needs& needs);

// Names the limit on memory, for a line that says that memory ran out. Empty when there is none.
std::string MemoryLimitNote();
// Names the limit on processor time, as it was given, for the line of the quit that it asks for (SIGXCPU).
std::string ProcessorTimeNote();

// For a thread that the system refused, with a line that names the limit that was reached.
std::runtime_error ThreadRefused();
inline bool IsThreadRefusal(const std::system_error& error) {
  return error.code() == std::errc::resource_unavailable_try_again;
}

// A thread whose refusal throws ThreadRefused().
template <class... Args>
std::thread StartThread(Args&&... args) {
  try {
    return std::thread(std::forward<Args>(args)...);
  } catch (const std::system_error& error) {
    if (!IsThreadRefusal(error)) throw;
    throw ThreadRefused();
  }
}

}  // namespace engine
