// The real game on a desktop: its own X server that goes away, descriptors that a launcher closed, signals.
#include <gmock/gmock.h>

#include "engine/platform/scratch_folder.h"
#include "support/desktop_script.h"

namespace {

using namespace boats;
using testing::HasSubstr;
using testing::Not;

TEST(Desktop, ALostDisplayEndsTheGameAtOnceWithOneLineAndLeavesTheStoresWhole) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb is not installed, so there is no X server to take away";
  struct Stop {
    const char* moment;  // What the script waits for before it stops the server.
    const char* signal;
  };
  for (const auto& [moment, signal] : {
           Stop{"sleep 0", "TERM"},
           {"sleep 0.05", "KILL"},
           {"sleep 0.1", "TERM"},
           {"sleep 0.2", "KILL"},
           {"await_stores", "TERM"},
           {"await_stores", "KILL"},
           {"await_stores; sleep 0.3", "TERM"},
           {"await_stores; sleep 2", "TERM"},
           {"await_stores; sleep 2", "KILL"},
           {"await_stores; sleep 4", "TERM"},
       }) {
    const engine::ScratchFolder folder;
    setenv("MOMENT", moment, 1);
    setenv("SIGNAL", signal, 1);
    const std::string output = Script(R"(
        start_display
        "$BOATS" --data-dir data --size 640x480 2>errors & game=$!
        eval "$MOMENT"
        kill -$SIGNAL $server; wait $server 2>/dev/null
        await_end)",
                                      folder.Path());
    const std::string stop = std::string(moment) + ", then SIG" + signal;
    EXPECT_THAT(output, Not(HasSubstr("still running"))) << stop;
    EXPECT_THAT(output, Not(HasSubstr("status 0"))) << stop << ": " << output;
    const std::vector<std::string> lines = GameLines(folder.Path() / "errors");
    // One line about the display, whether it was lost before the window, while it opened or after.
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("display")))
        << stop << ": " << ReadFile(folder.Path() / "errors");
    ExpectWholeStores(folder.Path() / "data");
  }
}

TEST(Desktop, AStandardDescriptorThatWasClosedIsOpenedOnDevNullAndTheGameStillQuits) {
  for (const auto& [closing, descriptors] : {
           std::pair{"2>&-", "2"},
           {"<&-", "0"},
           {">&- 2>&-", "1 2"},
           {"<&- >&- 2>&-", "0 1 2"},
       }) {
    const engine::ScratchFolder folder;
    setenv("CLOSING", closing, 1);
    setenv("DESCRIPTORS", descriptors, 1);
    const std::string output = Script(R"sh(
        start_some_display
        eval '"$BOATS" --data-dir data --size 640x480 '"$CLOSING"' & game=$!'
        await_stores; sleep 1
        for descriptor in $DESCRIPTORS; do echo "$descriptor is $(readlink /proc/$game/fd/$descriptor)"; done
        kill $game; await_end)sh",
                                      folder.Path());
    for (const char descriptor : std::string_view(descriptors)) {
      if (descriptor == ' ') continue;
      EXPECT_THAT(output, HasSubstr(descriptor + std::string(" is /dev/null\n"))) << closing;
    }
    EXPECT_THAT(output, HasSubstr("status 0")) << closing << ": " << output;
  }
}

// The game as a background job of its own, so that SIGINT reaches it as it would from a terminal; `IGNORING` names
// a signal that it starts with ignored.
constexpr char kStartPlaying[] = R"(
    set -m
    ([ -z "$IGNORING" ] || trap '' $IGNORING; SDL_VIDEODRIVER=offscreen exec "$BOATS" --data-dir data --size 320x240 \
         --analytics-host 127.0.0.1:9 2>/dev/null) & game=$!
    await_stores; sleep 1
)";

TEST(Desktop, AClosedTerminalQuitsTheGameAsCleanlyAsSigtermAndSigint) {
  for (const char* signal : {"HUP", "TERM", "INT"}) {
    const engine::ScratchFolder folder;
    setenv("IGNORING", "", 1);
    setenv("SIGNAL", signal, 1);
    // Analytics that are switched on keep their records, although this address takes none.
    const std::string output = Script(kStartPlaying + std::string("kill -$SIGNAL $game; await_end"), folder.Path());
    EXPECT_THAT(output, HasSubstr("status 0")) << "SIG" << signal << ": " << output;
    EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << "SIG" << signal;
  }
}

TEST(Desktop, AGameStartedWithHangupsIgnoredPlaysOnWhenItsTerminalCloses) {
  const engine::ScratchFolder folder;
  setenv("IGNORING", "HUP", 1);
  const std::string output = Script(kStartPlaying + std::string(R"(
      kill -HUP $game; sleep 1; kill -0 $game && echo "plays on"
      kill $game; await_end)"),
                                    folder.Path());
  EXPECT_THAT(output, HasSubstr("plays on"));
  EXPECT_THAT(output, HasSubstr("status 0")) << output;
}

}  // namespace
