// The real game at its peak of open files: in a window, with every banner of a full list on its way at once.
#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/platform/scratch_folder.h"
#include "support/desktop_script.h"
#include "support/test_server.h"

namespace {

using namespace boats;

// The most banners that a list may hold.
constexpr int kFullList = 32;

// The machine that runs the tests has no graphics card, input method or desktop bus, whose libraries hold files of
// their own, and its sound is off; so the need leaves as much again for them.
TEST(OpenFiles, TheGameNeedsTwiceWhatItOpensAtItsPeak) {
  TestServer list;
  TestServer held;  // Slow, so that every banner's connection stays open.
  held.Hold();
  nlohmann::json groups = nlohmann::json::array();
  for (int i = 0; i < kFullList; ++i) {
    groups.push_back(
        {{"bannersLocalized", {{{"language", "en"}, {"imagePath", held.Url(fmt::format("/{}.png", i))}}}}});
  }
  list.Answer("/banners.json", {.body = nlohmann::json{{"marketingBannersLocolized", groups}}.dump()});
  const engine::ScratchFolder folder;
  setenv("LIST", list.Url("/banners.json").c_str(), 1);
  setenv("ONLINE", list.Host().c_str(), 1);
  setenv("BANNERS", std::to_string(kFullList).c_str(), 1);
  // Only the standard descriptors, as from a desktop, and none that the test's runner left open.
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  const std::string output = Script(R"sh(
      need=$(prlimit --nofile=9 "$BOATS" 2>&1 | sed -n 's/.* the game needs \([0-9]*\)$/\1/p')
      start_some_display
      prlimit --nofile=$need "$BOATS" --data-dir data --size 320x240 --banner-list "$LIST" --probe-host "$ONLINE" \
          2>errors & game=$!
      sockets() { find /proc/$game/fd -lname 'socket:*' 2>/dev/null | wc -l; }
      for i in $(seq 600); do [ $(sockets) -ge $BANNERS ] || ! kill -0 $game 2>/dev/null && break; sleep 0.1; done
      sleep 1; echo "needs $need, open $(ls /proc/$game/fd | wc -l), sockets $(sockets)"
      kill $game; await_end)sh",
                                    folder.Path());
  EXPECT_THAT(output, testing::HasSubstr("status 0")) << output;
  int need = 0;
  int open = 0;
  int sockets = 0;
  ASSERT_EQ(std::sscanf(output.c_str(), "needs %d, open %d, sockets %d", &need, &open, &sockets), 3) << output;
  EXPECT_GE(sockets, kFullList) << "not every banner was on its way";
  EXPECT_LE(2 * open, need) << output;
  EXPECT_THAT(GameLines(folder.Path() / "errors"), testing::IsEmpty());
}

}  // namespace
