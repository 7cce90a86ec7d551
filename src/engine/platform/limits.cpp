#include "engine/platform/limits.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

struct Limit {
  int resource;
  const char* name;
  const char* option;  // Of the shell's ulimit.
};

constexpr Limit kOpenFiles{RLIMIT_NOFILE, "open files", "-n"};
constexpr Limit kAddressSpace{RLIMIT_AS, "address space", "-v"};
constexpr Limit kData{RLIMIT_DATA, "data memory", "-d"};
constexpr Limit kProcesses{RLIMIT_NPROC, "processes", "-u"};
constexpr Limit kProcessorTime{RLIMIT_CPU, "processor time", "-t"};

// Seconds of processor time that a quit has before the hard limit kills the game. A quit from the menu takes 0.05 s.
constexpr rlim_t kTimeToQuit = 3;

// As the program was started, for the programs that it starts. Many programs still wait on descriptors with select(),
// which fails past the usual soft limit on open files.
rlimit givenOpenFiles{RLIM_INFINITY, RLIM_INFINITY};
rlimit givenProcessorTime{RLIM_INFINITY, RLIM_INFINITY};

// In the child of a fork, where only the simplest calls are safe.
void GiveBackLimits() {
  setrlimit(RLIMIT_NOFILE, &givenOpenFiles);
  setrlimit(RLIMIT_CPU, &givenProcessorTime);
}

bool RaiseOpenFiles() {
  if (getrlimit(RLIMIT_NOFILE, &givenOpenFiles) != 0) return false;
  if (givenOpenFiles.rlim_cur >= givenOpenFiles.rlim_max) return false;
  const rlimit raised{givenOpenFiles.rlim_max, givenOpenFiles.rlim_max};
  return setrlimit(RLIMIT_NOFILE, &raised) == 0;
}

// At the soft limit on processor time the system asks for a quit (SIGXCPU), but at the hard one it kills the game at
// once, and `ulimit -t` sets both. So the soft limit is set early enough for the quit to save.
bool LeaveTimeToQuit() {
  if (getrlimit(RLIMIT_CPU, &givenProcessorTime) != 0 || givenProcessorTime.rlim_max == RLIM_INFINITY) return false;
  const rlim_t early = std::max(givenProcessorTime.rlim_max, kTimeToQuit + 1) - kTimeToQuit;
  if (givenProcessorTime.rlim_cur <= early) return false;
  const rlimit lowered{early, givenProcessorTime.rlim_max};
  return setrlimit(RLIMIT_CPU, &lowered) == 0;
}

rlim_t SoftLimit(const Limit& limit) {
  rlimit value{};
  getrlimit(limit.resource, &value);
  return value.rlim_cur;
}

std::string Amount(const Limit& limit, std::uint64_t value) {
  if (limit.resource == RLIMIT_NOFILE || limit.resource == RLIMIT_NPROC) return std::to_string(value);
  if (limit.resource == RLIMIT_CPU) return fmt::format("{} s", value);
  constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
  constexpr std::uint64_t kGiB = kMiB << 10;
  if (value >= kGiB && value % kGiB == 0) return fmt::format("{} GiB", value / kGiB);
  if (value >= kMiB) return fmt::format("{} MiB", value / kMiB);
  return fmt::format("{} KiB", value >> 10);
}

std::string Describe(const Limit& limit, rlim_t value) {
  return fmt::format("the limit on {} (ulimit {}) is {}", limit.name, limit.option, Amount(limit, value));
}

void CheckNeed(const Limit& limit, std::uint64_t need) {
  const rlim_t value = SoftLimit(limit);
  if (value != RLIM_INFINITY && value < need) {
    throw std::runtime_error(fmt::format("{}, and the game needs {}", Describe(limit, value), Amount(limit, need)));
  }
}

// Whether a thread's stack would fit now.
bool StackFits() {
  pthread_attr_t attributes;
  std::size_t size = 8 << 20;
  if (pthread_getattr_default_np(&attributes) == 0) {
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
  }
  void* const stack = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) return false;
  munmap(stack, size);
  return true;
}

}  // namespace

void CheckLimits(const Needs& needs) {
  const bool raised = RaiseOpenFiles();
  if (LeaveTimeToQuit() || raised) pthread_atfork(nullptr, nullptr, GiveBackLimits);
  CheckNeed(kOpenFiles, needs.openFiles);
  CheckNeed(kAddressSpace, needs.addressSpace);
  CheckNeed(kData, needs.data);
}

std::string MemoryLimitNote() {
  for (const Limit& limit : {kAddressSpace, kData}) {
    if (const rlim_t value = SoftLimit(limit); value != RLIM_INFINITY) return Describe(limit, value);
  }
  return "";
}

std::string ProcessorTimeNote() {
  if (givenProcessorTime.rlim_cur == RLIM_INFINITY) return "the game was told that its processor time is up (SIGXCPU)";
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return fmt::format("{}, and the game has used {} s of it", Describe(kProcessorTime, givenProcessorTime.rlim_cur),
                     used.tv_sec);
}

std::runtime_error ThreadRefused() {
  std::string reason = "the system allows no more threads (see kernel.threads-max, and pids.max of the cgroup)";
  if (!StackFits()) {
    const std::string memory = MemoryLimitNote();
    reason = memory.empty() ? "there is no memory for its stack" : "its stack does not fit: " + memory;
  } else if (const rlim_t processes = SoftLimit(kProcesses); processes != RLIM_INFINITY && getuid() != 0) {
    // The processes and threads of the user are counted together, and root is never held to the limit.
    reason = Describe(kProcesses, processes) + ", and the user's processes and threads have reached it";
  }
  return std::runtime_error("cannot start a thread: " + reason);
}

}  // namespace engine
