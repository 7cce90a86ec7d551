// The real game in a window under a window manager, while other programs do to the window what a desktop may, and
// with graphics drivers that the display refuses.
#include <gmock/gmock.h>

#include "engine/platform/scratch_folder.h"
#include "support/desktop_script.h"

namespace {

using namespace boats;
using testing::HasSubstr;
using testing::Not;

bool HasADesktop() { return HasXvfb() && std::system("command -v openbox xdotool xprop >/dev/null") == 0; }

// A window that is shown while the window manager starts may never be mapped, and SDL waits for that.
constexpr char kStartWindowManager[] = R"(
    start_window_manager() {
      openbox >/dev/null 2>&1 &
      for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && break; sleep 0.1; done
    }
)";

// Starts the game under a window manager and gives its window in $window once its stores are open.
constexpr char kUnderAWindowManager[] = R"(
    start_display
    start_window_manager
    "$BOATS" --data-dir data --size 640x480 --analytics-host 127.0.0.1:9 2>errors & game=$!
    await_stores
    window=$(timeout 10 xdotool search --sync --pid $game | head -1)
)";

// In the test of passing trouble each line that the game writes has to hold these words, so any
// other complaint fails it.
constexpr char kRefused[] = "the display refused a request";

TEST(HostileDesktop, AWindowTakenAwayAndGivenBackInPassingPlaysOnAndQuits) {
  if (!HasADesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool or xprop is not installed";
  struct Passing {
    const char* what;
    const char* doing;
  };
  // Each case is a name for the failure messages and the shell commands that act on $window.
  for (const auto& [what, doing] : {
           Passing{"300 unmaps and maps in a row",
                   "for i in $(seq 300); do xdotool windowunmap $window; xdotool windowmap $window; done"},
           {"300 unmaps and maps by three programs at once",
            "for j in 1 2 3; do for i in $(seq 100); do xdotool windowunmap $window; xdotool windowmap $window; done &"
            " done; wait $!"},
           {"100 reparentings out of the frame",
            "root=$(xwininfo -root | awk '/Window id/ { print $4 }')\n"
            "for i in $(seq 100); do xdotool windowreparent $window $root; xdotool windowmap $window; done"},
           {"sizes of nothing and of more than the screen",
            "for size in '0 0' '1 1' '8000 8000' '640 480'; do xdotool windowsize $window $size; sleep 0.2; done"},
           {"30 iconifications",
            "for i in $(seq 30); do xdotool windowminimize $window; xdotool windowmap $window; done"},
           {"its properties deleted",
            "for name in WM_PROTOCOLS WM_NAME _NET_WM_NAME _NET_WM_PID WM_CLASS WM_HINTS WM_NORMAL_HINTS; do\n"
            "  xprop -id $window -remove $name; done"},
       }) {
    const engine::ScratchFolder folder;
    // Passed through the environment and run by eval, so that $window and the quotes inside the
    // commands are read only by the shell, once the window is known.
    setenv("DOING", doing, 1);
    // The first piece only defines a function, which the second calls before it starts the game
    // and sets $window, so their order is fixed. One of them has to be a std::string, since +
    // cannot join two character arrays.
    const std::string output = Script(kStartWindowManager + std::string(kUnderAWindowManager) + R"(
        eval "$DOING" 2>/dev/null
        sleep 1; kill -0 $game && echo "plays on"
        kill $game; await_end)",
                                      folder.Path());
    // The signal 0 of kill -0 is not delivered and only asks whether the process exists, so these
    // words appear only if the game outlived the commands by a second.
    EXPECT_THAT(output, HasSubstr("plays on")) << what << ": " << ReadFile(folder.Path() / "errors");
    // A plain kill sends SIGTERM. Status 0 means that the game took it as a request to quit; a
    // process that the signal itself had ended would not report 0.
    EXPECT_THAT(output, HasSubstr("status 0\n")) << what << ": " << output;
    EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << what;
    // Each kind of refusal is said once.
    std::vector<std::string> refusals = GameLines(folder.Path() / "errors");
    // Each also holds for an empty list, so a case in which the display refuses nothing passes.
    EXPECT_THAT(refusals, testing::Each(HasSubstr(kRefused))) << what;
    // Equal lines have to be brought together first, because adjacent_find compares neighbours
    // only.
    std::sort(refusals.begin(), refusals.end());
    EXPECT_EQ(std::adjacent_find(refusals.begin(), refusals.end()), refusals.end()) << what;
  }
}

TEST(HostileDesktop, AWindowThatAnotherProgramDestroysEndsTheGameAtOnceWithOneLine) {
  if (!HasADesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool or xprop is not installed";
  for (const char* windowManager : {"openbox", "no window manager"}) {
    const engine::ScratchFolder folder;
    // The script starts openbox only for that exact name. For the other value its bracket test is
    // false and the script goes on to the game with no window manager.
    setenv("WINDOW_MANAGER", windowManager, 1);
    const std::string output = Script(kStartWindowManager + std::string(R"(
        start_display
        [ "$WINDOW_MANAGER" = openbox ] && start_window_manager
        "$BOATS" --data-dir data --size 640x480 2>errors & game=$!
        await_stores; sleep 1
        xdotool windowclose $(xdotool search --pid $game | head -1)
        await_end)"),
                                      folder.Path());
    // Unlike a quit that was asked for, the loss of the window is an error, so the status is 1.
    EXPECT_THAT(output, HasSubstr("status 1\n")) << windowManager << ": " << output;
    // ElementsAre asks for exactly one line, so a further message about the same loss would fail.
    EXPECT_THAT(GameLines(folder.Path() / "errors"), testing::ElementsAre(HasSubstr("destroyed the game's window")))
        << windowManager << ": " << ReadFile(folder.Path() / "errors");
    ExpectWholeStores(folder.Path() / "data");
  }
}

TEST(HostileDesktop, AGraphicsContextThatTheDisplayRefusesEndsInTheGamesOwnLineOrPlaysOnAnotherWay) {
  // No window manager takes part here, so Xvfb alone is enough.
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  struct Refusal {
    const char* environment;
    bool plays;  // Through EGL, which takes none of these from the GLX library.
  };
  for (const auto& [environment, plays] : {
           Refusal{"LIBGL_ALWAYS_INDIRECT=1", true},
           {"GALLIUM_DRIVER=nonexistent", false},
           {"LIBGL_DRIVERS_PATH=/nonexistent", false},
           {"MESA_GLES_VERSION_OVERRIDE=2.0", false},
       }) {
    const engine::ScratchFolder folder;
    // REFUSAL holds a whole NAME=value, which env sets for the game alone. The X server, started
    // before it, does not get the driver setting.
    setenv("REFUSAL", environment, 1);
    // Where the game cannot open its window it has ended by the time of the kill, whose complaint
    // is therefore dropped, and await_end reports the status either way.
    const std::string output = Script(R"(
        start_display
        env $REFUSAL "$BOATS" --data-dir data --size 640x480 --analytics-host 127.0.0.1:9 2>errors & game=$!
        await_stores; sleep 1
        kill $game 2>/dev/null; await_end)",
                                      folder.Path());
    const std::string errors = ReadFile(folder.Path() / "errors");
    // Xlib's default handler prints these words and ends the process, so their absence shows that
    // the refusal did not end there.
    EXPECT_THAT(errors, Not(HasSubstr("X Error"))) << environment;
    if (plays) {
      EXPECT_THAT(output, HasSubstr("status 0\n")) << environment << ": " << errors;
      EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << environment;
    } else {
      EXPECT_THAT(output, HasSubstr("status 1\n")) << environment << ": " << output;
      // Contains lets other lines stand beside the game's own, since graphics libraries may write
      // to the same stream.
      EXPECT_THAT(Lines(errors), testing::Contains(testing::StartsWith("boats: cannot open an OpenGL ES 3 window (")))
          << errors;
    }
  }
}

}  // namespace
