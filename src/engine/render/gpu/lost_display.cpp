#include "engine/render/gpu/lost_display.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/gpu/xlib.h"

namespace engine {
namespace {

// Xlib's handler of a broken connection, which takes the Display.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler(IoErrorHandler handler);

constexpr char kLostDisplay[] = "boats: the connection to the display was lost\n";

std::vector<std::function<void()>>& CallsBeforeEnding() {
  static std::vector<std::function<void()>> calls;
  return calls;
}

std::thread::id mainThread;

// What the game was doing is left as it stood, so only the calls that were asked for run, and only on the thread that
// they belong to. One that fails keeps the others from nothing. One that met the dead display again would come back to
// the handler, which then ends the game at once, without the calls after it.
void RunCallsBeforeEnding() {
  static bool running = false;
  if (std::this_thread::get_id() != mainThread || std::exchange(running, true)) return;
  for (const std::function<void()>& call : CallsBeforeEnding()) {
    try {
      call();
    } catch (...) {
    }
  }
}

// Xlib's own handler calls exit(), whose destructors would close the window over the dead connection and wait on it
// for ever. Xlib calls this handler as an ordinary function, not from a signal, so the calls may write files.
int EndAtOnce(void*) { EndAsAtALostDisplay(kLostDisplay); }

constexpr char kCrashWhileOpening[] = "boats: the display or its driver failed while the window opened\n";
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
std::array<struct sigaction, kCrashSignals.size()> beforeOpening{};

// The handler is reset as it is entered, so that the signal, raised again, ends the game as it would have.
void SayWhereItCrashed(int signal) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kCrashWhileOpening, sizeof kCrashWhileOpening - 1);
  raise(signal);
}

}  // namespace

WindowOpeningCrashLine::WindowOpeningCrashLine() {
  struct sigaction action {};
  action.sa_handler = SayWhereItCrashed;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) sigaction(kCrashSignals[i], &action, &beforeOpening[i]);
}

WindowOpeningCrashLine::~WindowOpeningCrashLine() {
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) sigaction(kCrashSignals[i], &beforeOpening[i], nullptr);
}

void EndAsAtALostDisplay(std::string_view line) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  RunCallsBeforeEnding();
  _exit(EXIT_FAILURE);
}

void BeforeEndingForALostDisplay(std::function<void()> call) { CallsBeforeEnding().push_back(std::move(call)); }

void EndAtOnceWhenTheDisplayIsLost() {
  mainThread = std::this_thread::get_id();
  if (const auto set = XlibFunction<SetIoErrorHandler>("XSetIOErrorHandler")) set(EndAtOnce);
}

}  // namespace engine
