// The real game on a data folder that a user changes under it: one copy at a time plays there, whatever happens to the
// folder or its lock.
#include <gmock/gmock.h>

#include "engine/platform/scratch_folder.h"
#include "persistence/binmsg/bin_msg.h"
#include "support/desktop_script.h"

namespace boats {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// What every script here may call besides the desktop scripts' own. `play &` starts the game on the folder "data".
constexpr char kPrelude[] = R"sh(
  play() { exec "$BOATS" --data-dir data --size 320x240 "$@"; }
  queue() { md5sum data/prefs-user-prefs-sync.txt 2>/dev/null; }
  # Until the game $1 has written its queue of events anew, from what it was ($2), or has ended; for a minute at most.
  await_new_queue() {
    for i in $(seq 600); do [ "$(queue)" != "$2" ] || ! kill -0 $1 2>/dev/null && break; sleep 0.1; done
  }
)sh";

std::string Play(const std::string& script, const fs::path& folder) { return Script(kPrelude + script, folder); }

// The lines that name `part`.
std::vector<std::string> LinesWith(const fs::path& file, const std::string& part) {
  std::vector<std::string> lines = Lines(ReadFile(file));
  std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
  return lines;
}

// The language of each quit that the queue of events in `store` holds.
std::vector<std::string> QuitsIn(const fs::path& store) {
  const std::string bytes = ReadFile(store);
  const Value queue = BinMsg::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  std::vector<std::string> quits;
  if (!queue.If<Table>()) return quits;
  for (const auto& [key, record] : *queue.If<Table>()) {
    const Table* fields = record.If<Table>();
    if (!fields || (*fields)["event"] != Value("quit_app")) continue;
    const std::string* language = (*fields)["app_language"].If<std::string>();
    quits.push_back(language ? *language : "");
  }
  return quits;
}

// A copy in Japanese plays, the folder is changed under it ($CHANGE), and a second copy starts there and plays.
const std::string kSecondCopyAfterTheChange = R"sh(
        start_some_display
        play --language ja --analytics-host 127.0.0.1:9 2>first.errors & first=$!
        await_new_queue $first ""; sleep 1
        eval "$CHANGE"; before=$(queue)
        play --analytics-host 127.0.0.1:9 2>second.errors & second=$!
        await_new_queue $second "$before"; sleep 1
)sh";

// The first copy plays in Japanese and the second in English, so that their records tell them apart. A save that
// followed the path alone would let the first one, at its quit, put its queue of events over the second's.
TEST(DataFolder, WhenAUserTakesTheFolderFromUnderACopyOnlyTheCopyThatHoldsItNowWritesThere) {
  for (const char* change : {
           "rm -rf data",
           "rm data/.lock",
           "mv data/.lock old.lock && touch data/.lock",
           "mv data away",
           "mv data away && mkdir other && ln -s other data",
       }) {
    const engine::ScratchFolder folder;
    setenv("CHANGE", change, 1);
    const std::string output = Play(kSecondCopyAfterTheChange + R"sh(
        kill $first; wait $first; echo "first: $?"
        cp data/prefs-user-prefs-sync.txt after-first
        kill $second 2>/dev/null; wait $second; echo "second: $?")sh",
                                    folder.Path());
    const fs::path& here = folder.Path();
    const std::vector<std::string> refusals = LinesWith(here / "second.errors", "another copy");
    if (!refusals.empty()) {
      // The first saved between the change and the second's start, and so took the folder again.
      EXPECT_THAT(refusals, testing::ElementsAre("boats: another copy of the game is using data")) << change;
      EXPECT_EQ(output, "first: 0\nsecond: 1\n") << change;
      EXPECT_THAT(QuitsIn(here / "after-first"), testing::ElementsAre("ja")) << change;
      continue;
    }
    EXPECT_EQ(output, "first: 0\nsecond: 0\n") << change;
    EXPECT_THAT(LinesWith(here / "first.errors", "nother copy"),
                testing::ElementsAre(HasSubstr("Another copy of the game has taken data")))
        << change << ": " << ReadFile(here / "first.errors");
    EXPECT_THAT(QuitsIn(here / "after-first"), testing::IsEmpty()) << change;
    EXPECT_THAT(QuitsIn(here / "data" / "prefs-user-prefs-sync.txt"), testing::ElementsAre("en")) << change;
  }
}

// The first copy writes nothing while the second plays, as behind the consent screen, and ends last. The lock that the
// second left is free by then, but it is still the second's, and so are the stores.
TEST(DataFolder, ACopyThatFindsTheLockOfACopyThatHasEndedWritesNothingThere) {
  for (const char* change : {"rm -rf data", "rm data/.lock", "mv data away"}) {
    const engine::ScratchFolder folder;
    setenv("CHANGE", change, 1);
    const std::string output = Play(kSecondCopyAfterTheChange + R"sh(
        kill $second; wait $second; echo "second: $?"
        cp data/prefs-user-prefs-sync.txt after-second
        kill $first; wait $first; echo "first: $?")sh",
                                    folder.Path());
    const fs::path& here = folder.Path();
    if (!LinesWith(here / "second.errors", "another copy").empty()) {
      ADD_FAILURE() << change << ": the first copy wrote between the change and the second's start";
      continue;
    }
    EXPECT_EQ(output, "second: 0\nfirst: 0\n") << change;
    EXPECT_THAT(LinesWith(here / "first.errors", "nother copy"),
                testing::ElementsAre(HasSubstr("Another copy of the game has taken data")))
        << change << ": " << ReadFile(here / "first.errors");
    EXPECT_THAT(QuitsIn(here / "data" / "prefs-user-prefs-sync.txt"), testing::ElementsAre("en")) << change;
    EXPECT_EQ(ReadFile(here / "data" / "prefs-user-prefs-sync.txt"), ReadFile(here / "after-second")) << change;
  }
}

// As one run under sudo leaves it. Where the suite runs as root, the game runs as a user without privileges.
constexpr char kLockOfAnotherUser[] = R"sh(
    if [ $(id -u) = 0 ]; then
      chmod 755 .; mkdir home; chown 65534:65534 data home
      touch data/.lock; chmod $ROOTS_MODE data/.lock
      as_user="env HOME=$PWD/home setpriv --reuid 65534 --regid 65534 --clear-groups"
    else
      touch data/.lock; chmod $OWN_MODE data/.lock
      as_user=env
    fi
    export SDL_VIDEODRIVER=offscreen
)sh";

TEST(DataFolder, ALockThatTheUserMayReadButNotWriteStillKeepsTheFolderToOneCopy) {
  const engine::ScratchFolder folder;
  setenv("ROOTS_MODE", "644", 1);
  setenv("OWN_MODE", "444", 1);
  const std::string output = Play(kLockOfAnotherUser + std::string(R"sh(
      $as_user "$BOATS" --data-dir data --size 320x240 2>first.errors & first=$!
      for i in $(seq 600); do [ -e data/prefs-user-prefs.txt ] || ! kill -0 $first && break; sleep 0.1; done
      $as_user timeout 20 "$BOATS" --data-dir data --size 320x240; echo "second: $?"
      kill $first; wait $first; echo "first: $?")sh"),
                                  folder.Path());
  EXPECT_EQ(output, "boats: another copy of the game is using data\nsecond: 1\nfirst: 0\n");
  EXPECT_THAT(LinesWith(folder.Path() / "first.errors", "lock"), testing::IsEmpty());
  EXPECT_TRUE(fs::exists(folder.Path() / "data" / "prefs-user-prefs.txt"));
}

TEST(DataFolder, ALockThatTheUserCannotOpenIsNamedInOneLineAndNothingPlays) {
  const engine::ScratchFolder folder;
  setenv("ROOTS_MODE", "600", 1);
  setenv("OWN_MODE", "000", 1);
  const std::string output = Play(kLockOfAnotherUser + std::string(R"sh(
      $as_user timeout 20 "$BOATS" --data-dir data --size 320x240; echo "status: $?"; ls data | grep -c prefs)sh"),
                                  folder.Path());
  EXPECT_EQ(output, "boats: cannot lock data/.lock: Permission denied\nstatus: 1\n0\n");
}

}  // namespace
}  // namespace boats
