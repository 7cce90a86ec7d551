// The real game's quit when what is around it does not play along: signals that come in bunches.
#include <gmock/gmock.h>

#include "engine/platform/scratch_folder.h"
#include "support/desktop_script.h"

namespace {

using namespace boats;
using testing::HasSubstr;

// The game in a window, as a background job of the script, with analytics that keep their records although this
// address takes none.
constexpr char kPlay[] = R"(
    start_some_display
    "$BOATS" --data-dir data --size 320x240 --analytics-host 127.0.0.1:9 2>errors & game=$!
    await_stores; sleep 1
)";

// An interactive bash in a terminal of its own runs the game in the foreground, and then the terminal is closed: bash
// passes the hangup on to the game, and the kernel sends it one more as bash ends. The game's status is kept by a
// subshell that waits the hangups out.
constexpr char kCloseTheTerminal[] = R"sh(
    start_some_display
    mkfifo typed
    script -qfc "bash --norc --noprofile -i" /dev/null <typed >/dev/null 2>&1 & terminal=$!
    exec 4>typed
    playing='"$BOATS" --data-dir data --size 320x240 --analytics-host 127.0.0.1:9 2>errors'
    echo "(echo \$BASHPID >keeper; trap : HUP; $playing; echo \"status \$?\" >status)" >&4
    for i in $(seq 600); do [ -e data/prefs-user-prefs.txt ] && break; sleep 0.1; done; sleep 1
    game=$(cat /proc/$(cat keeper)/task/$(cat keeper)/children)
    kill -KILL $terminal
    await_end >/dev/null 2>&1; wait $terminal 2>/dev/null
    for i in $(seq 20); do [ -s status ] && break; sleep 0.1; done; cat status)sh";

TEST(Quit, QuitSignalsThatComeTogetherAreOneQuit) {
  const std::string play = kPlay;
  for (const auto& [name, script] : {
           std::pair{"a closed terminal", std::string(kCloseTheTerminal)},
           {"another closed terminal", kCloseTheTerminal},
           {"SIGTERM, SIGHUP 1 ms after", play + "kill -TERM $game; sleep 0.001; kill -HUP $game; await_end"},
           {"SIGTERM twice", play + "kill -TERM $game; kill -TERM $game; await_end"},
           {"SIGINT, SIGTERM 10 ms after", play + "kill -INT $game; sleep 0.01; kill -TERM $game; await_end"},
       }) {
    const engine::ScratchFolder folder;
    const std::string output = Script(script, folder.Path());
    EXPECT_THAT(output, HasSubstr("status 0")) << name << ": " << output;
    EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << name;
  }
}

}  // namespace
