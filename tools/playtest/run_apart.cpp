/*
 * Forks one child for each job, at most kAtOnce together, and counts those that did not exit with
 * status 0.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "commands.h"
#include "support/log_watch.h"

namespace boats::playtest {
namespace {

constexpr int kAtOnce = 4;

[[noreturn]] void RunAndExit(const std::function<void()>& job) {
  const LogWatch watch;
  Guarded(job);
  std::exit(watch.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool NextChildSucceeded() {
  int status = 0;
  return wait(&status) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int RunApart(const std::vector<std::function<void()>>& jobs) {
  int running = 0, failed = 0;
  for (const auto& job : jobs) {
    if (running == kAtOnce) {
      failed += !NextChildSucceeded();
      --running;
    }
    // A child inherits unwritten output, which would otherwise be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) RunAndExit(job);
    // A fork that fails leaves no child to wait for, so its job counts as failed at once.
    ++(child > 0 ? running : failed);
  }
  for (; running > 0; --running) failed += !NextChildSucceeded();
  return failed;
}

}  // namespace boats::playtest
