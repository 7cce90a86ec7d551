#include "engine/app/quit_signals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

namespace engine::QuitSignals {
namespace {

constexpr std::array kQuitSignals = {SIGTERM, SIGINT, SIGHUP, SIGXCPU};
constexpr std::int64_t kNotYet = -1;

// When the first came, in milliseconds on the monotonic clock, and which it was. Any thread may take a signal, so these
// are atomics that need no lock. The signal is set first, so that it is known once the time is.
std::atomic<std::int64_t> firstCaughtAt = kNotYet;
std::atomic<int> firstSignal = 0;
static_assert(std::atomic<std::int64_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// clock_gettime is among the calls that are safe inside a signal handler.
std::int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

void OnQuitSignal(int signal) {
  const int savedErrno = errno;
  const std::int64_t now = Now();
  int none = 0;
  firstSignal.compare_exchange_strong(none, signal);
  std::int64_t first = kNotYet;
  if (!firstCaughtAt.compare_exchange_strong(first, now) && now - first >= kStuckAfterSeconds * 1000) {
    // Blocked while its handler runs, so it ends the game as soon as the handler returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  errno = savedErrno;
}

}  // namespace

void Catch() {
  firstCaughtAt = kNotYet;
  firstSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  action.sa_flags = SA_RESTART;  // The window's and the driver's calls go on undisturbed.
  sigemptyset(&action.sa_mask);
  for (const int signal : kQuitSignals) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
}

bool Caught() { return firstCaughtAt != kNotYet; }
int FirstCaught() { return Caught() ? firstSignal.load() : 0; }

}  // namespace engine::QuitSignals
