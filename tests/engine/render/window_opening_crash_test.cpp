#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "engine/render/gpu/lost_display.h"

namespace engine {
namespace {

// A driver brought down by a display that went away leaves one line, and still ends as the crash it is.
TEST(WindowOpening, ACrashWhileTheWindowOpensSaysSoInOneLineAndStillCrashes) {
  for (const int crash : {SIGSEGV, SIGBUS}) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
      dup2(pipeEnds[1], STDERR_FILENO);
      const WindowOpeningCrashLine crashLine;
      raise(crash);
      _exit(0);
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == crash) << status;
    EXPECT_EQ(said, "boats: the display or its driver failed while the window opened\n");
  }
}

}  // namespace
}  // namespace engine
