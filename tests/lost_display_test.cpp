// The real game in a window of an X server of its own, which goes away, or whose window another program destroys,
// while values wait in the stores for a save.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "common/settings.h"
#include "content/game.h"
#include "engine/platform/platform.h"
#include "engine/platform/scratch_folder.h"
#include "persistence/user_preferences.h"
#include "shell/parents/rate_manager.h"
#include "support/desktop_script.h"

namespace boats {
namespace {

namespace fs = std::filesystem;

// An X server on a free display, until this ends or it is stopped.
class XServer {
 public:
  XServer() {
    int display[2];
    if (pipe(display) != 0) throw std::runtime_error("no pipe");
    _server = fork();
    if (_server == 0) {
      dup2(display[1], 3);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "800x600x24", nullptr);
      _exit(127);
    }
    close(display[1]);
    char digit = 0;
    while (read(display[0], &digit, 1) == 1 && digit != '\n') _display += digit;
    close(display[0]);
    _display = ":" + _display;
  }
  ~XServer() { Stop(SIGKILL); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& Display() const { return _display; }
  void Stop(int signal) {
    if (_server < 0) return;
    kill(_server, signal);
    waitpid(std::exchange(_server, -1), nullptr, 0);
  }

 private:
  pid_t _server = -1;
  std::string _display;
};

// In a process of its own, since the game ends that process when its display goes. It plays to the main menu, and
// then does what leaves values in the stores until the next save: a parent who rates, past the gate and into the
// store's page, and more. Then it tells `ready` and plays on.
[[noreturn]] void PlayAndRate(const std::string& display, const fs::path& data, int ready) {
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("WAYLAND_DISPLAY");
  setenv("ALSOFT_DRIVERS", "none", 1);
  try {
    Settings::Current().storeUrl = "https://store.example/boats";
    engine::Platform::urlOpener = [](const std::string&) { return true; };
    engine::AppConfig config{.width = 320, .height = 240};
    config.dataFolder = data;
    engine::App app(WithGame(config));
    while (!fs::exists(data / "prefs-user-prefs.txt")) app.PlayFrame();
    for (int frame = 0; frame < 30; ++frame) app.PlayFrame();
    RateManager::GoToStore();
    RateManager::SetCanShowNativeRatePopUpFirstTime(false);
    UserPreferences::Instance()->prefs().Put("set_but_not_saved", 7);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(ready, &byte, 1);
    while (true) app.PlayFrame();
  } catch (...) {
  }
  _exit(2);
}

// The game in a process of its own, which has rated when `rated` says so.
pid_t StartAndRate(const std::string& display, const fs::path& data, bool& rated) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("no pipe");
  const pid_t game = fork();
  if (game == 0) PlayAndRate(display, data, ready[1]);
  close(ready[1]);
  char byte = 0;
  rated = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  return game;
}

// The status, or nothing when it has not ended within the bound, which is far beyond what a loaded machine takes.
std::optional<int> AwaitEnd(pid_t process) {
  constexpr auto kBound = std::chrono::seconds(20);
  const auto until = std::chrono::steady_clock::now() + kBound;
  int status = 0;
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(process, SIGKILL);
      waitpid(process, nullptr, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

void ExpectTheRatingSaved(const fs::path& data, const std::string& loss) {
  const Table defaults = Store(data / "prefs-defaults.txt");
  EXPECT_TRUE(defaults["is_rated"].Or(false)) << loss;
  EXPECT_FALSE(defaults["show_native_first_rate"].Or(true)) << loss;
  EXPECT_EQ(Store(data / "prefs-user-prefs.txt")["set_but_not_saved"].Or(0), 7) << loss;
}

TEST(LostDisplay, WhatWasSetButNotYetSavedReachesTheStoresBeforeTheGameEnds) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb is not installed, so there is no X server to take away";
  for (const int signal : {SIGKILL, SIGTERM}) {
    const engine::ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    XServer server;
    bool rated = false;
    const pid_t game = StartAndRate(server.Display(), data, rated);
    server.Stop(signal);
    const std::optional<int> status = AwaitEnd(game);
    ASSERT_TRUE(rated) << "the game did not reach the main menu";

    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << *status;
    ExpectTheRatingSaved(data, strsignal(signal));
  }
}

TEST(LostDisplay, AWindowThatAnotherProgramDestroysSavesWhatWasSetAsALostDisplayDoes) {
  if (!HasXvfb() || std::system("command -v openbox xdotool >/dev/null") != 0) {
    GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
  }
  for (const bool windowManager : {true, false}) {
    const engine::ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    XServer server;
    const std::string display = "export DISPLAY=" + server.Display() + "; ";
    // It ends with the server. A window that is shown while it starts may never be mapped, and SDL waits for that.
    if (windowManager) {
      ASSERT_EQ(
          std::system((display + "openbox >/dev/null 2>&1 & for i in $(seq 100); do "
                                 "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break; sleep 0.1; done")
                          .c_str()),
          0);
    }
    bool rated = false;
    const pid_t game = StartAndRate(server.Display(), data, rated);
    const std::string window = "$(xdotool search --pid " + std::to_string(game) + " | head -1)";
    std::system((display + "xdotool windowclose " + window).c_str());
    const std::optional<int> status = AwaitEnd(game);
    const std::string loss = windowManager ? "under a window manager" : "with no window manager";
    ASSERT_TRUE(rated) << "the game did not reach the main menu " << loss;

    ASSERT_TRUE(status) << "the game did not end " << loss;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << *status << " " << loss;
    ExpectTheRatingSaved(data, loss);
  }
}

}  // namespace
}  // namespace boats
