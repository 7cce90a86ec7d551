// The real game under a limit on processor time, which the system enforces with SIGXCPU at the soft limit, once a
// second, and SIGKILL at the hard one.
#include <gmock/gmock.h>

#include "engine/platform/scratch_folder.h"
#include "support/desktop_script.h"

namespace {

using namespace boats;
using testing::HasSubstr;

// Seconds past the start of the game, which takes more of them under the sanitizers.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSoon = 5;
#else
constexpr int kSoon = 2;
#endif

TEST(ProcessorTime, TheLimitEndsTheGameWithAQuitThatSavesAndNamesIt) {
  struct Case {
    std::string limit;  // Of the shell's ulimit.
    int named;
  };
  for (const auto& [limit, named] : {
           Case{fmt::format("-St {}", kSoon), kSoon},
           // The hard limit, which `ulimit -t` sets with the soft one, kills the game without a signal before.
           {fmt::format("-t {}", kSoon + 3), kSoon + 3},
       }) {
    const engine::ScratchFolder folder;
    setenv("LIMIT", limit.c_str(), 1);
    const std::string output = Script(R"(
        start_some_display
        (ulimit $LIMIT; exec "$BOATS" --data-dir data --size 320x240 --analytics-host 127.0.0.1:9 2>errors) & game=$!
        BOUND=300 await_end)",
                                      folder.Path());
    EXPECT_THAT(output, HasSubstr("status 0")) << limit << ": " << output;
    const std::vector<std::string> lines = GameLines(folder.Path() / "errors");
    ASSERT_EQ(lines.size(), 1) << limit << ": " << testing::PrintToString(lines);
    EXPECT_THAT(lines[0],
                testing::MatchesRegex(fmt::format("boats: the limit on processor time \\(ulimit -t\\) is {} s, "
                                                  "and the game has used [0-9]+ s of it, so it quits",
                                                  named)));
    ExpectWholeStores(folder.Path() / "data");
    EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << limit;
  }
}

}  // namespace
