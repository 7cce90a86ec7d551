#include "engine/platform/limits.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/platform.h"
#include "engine/platform/scratch_folder.h"

namespace engine {
namespace {

std::string Limits(int resource) {
  rlimit limit{};
  getrlimit(resource, &limit);
  return std::to_string(limit.rlim_cur) + " of " + std::to_string(limit.rlim_max);
}

// In a process of its own, whose limits it changes: the game under `ulimit -n 100 -t 1000`, which opens a link.
void OpenALinkUnderLimits(const std::filesystem::path& folder) {
  const rlimit openFiles{100, 4096};
  const rlimit processorTime{1000, 1000};
  if (setrlimit(RLIMIT_NOFILE, &openFiles) != 0 || setrlimit(RLIMIT_CPU, &processorTime) != 0) std::_Exit(2);
  CheckLimits({});
  std::ofstream(folder / "limits") << "raised to " << Limits(RLIMIT_NOFILE) << ", " << Limits(RLIMIT_CPU) << "\n";
  Platform::OpenUrl("https://example.org/");
  // The opener works on when the call has returned.
  for (int i = 0; i < 600 && !std::filesystem::exists(folder / "opened"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::_Exit(0);
}

// The soft limit on open files is raised and the one on processor time is lowered; neither change reaches the programs
// that the game starts, such as the browser of a parent's link, which many programs could not take.
TEST(Limits, TheProgramsThatTheGameStartsGetTheLimitsAsTheyWere) {
  const ScratchFolder folder;
  const std::filesystem::path opener = folder.Path() / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\necho \"$(ulimit -Sn) of $(ulimit -Hn), $(ulimit -St) of $(ulimit -Ht)\" >"
                        << (folder.Path() / "opened.new") << " && mv " << (folder.Path() / "opened.new") << ' '
                        << (folder.Path() / "opened") << '\n';
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (folder.Path().string() + ":" + path).c_str(), 1);
  const pid_t game = fork();
  if (game == 0) OpenALinkUnderLimits(folder.Path());
  setenv("PATH", path.c_str(), 1);
  int status = -1;
  waitpid(game, &status, 0);
  EXPECT_EQ(status, 0);
  std::ifstream limits(folder.Path() / "limits");
  std::ifstream opened(folder.Path() / "opened");
  std::string inGame;
  std::string inOpener;
  std::getline(limits, inGame);
  std::getline(opened, inOpener);
  EXPECT_EQ(inGame, "raised to 4096 of 4096, 997 of 1000");
  EXPECT_EQ(inOpener, "100 of 4096, 1000 of 1000");
}

}  // namespace
}  // namespace engine
