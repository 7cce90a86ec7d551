#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/assets.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/platform.h"
#include "engine/platform/scratch_folder.h"
#include "persistence/prefs.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct Outcome {
  int status;
  std::string output;
};

// The command runs in `folder`, with the game's program in $BOATS. It gets only the standard descriptors, as from a
// desktop, and none that the test's runner left open.
Outcome Shell(const std::string& command, const std::filesystem::path& folder) {
  setenv("BOATS", (engine::AssetsFolder().parent_path() / "boats").c_str(), 1);
  setenv("FOLDER", folder.c_str(), 1);
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  FILE* pipe = popen(("cd \"$FOLDER\" && { " + command + "; } 2>&1").c_str(), "r");
  std::string output;
  for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) output += static_cast<char>(byte);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLine, WhatCannotStartGetsOneClearLine) {
  const engine::ScratchFolder folder;
  for (const auto& [command, reason] : {
           std::pair{R"("$BOATS" --sails)", "--sails"},
           {R"("$BOATS" --size 12x)", "WIDTHxHEIGHT"},
           {R"(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$BOATS" --data-dir data)", "display"},
           {R"(cp "$BOATS" alone && ./alone --data-dir data)", "assets"},
           {R"(touch file && SDL_VIDEODRIVER=offscreen timeout 10 "$BOATS" --data-dir file)", "--data-dir"},
           {R"(touch file && SDL_VIDEODRIVER=offscreen timeout 10 "$BOATS" --data-dir file/data)", "--data-dir"},
           // Nothing can be made in it, not even by root.
           {R"(SDL_VIDEODRIVER=offscreen timeout 10 "$BOATS" --data-dir /proc/self)", "--data-dir"},
       }) {
    const Outcome outcome = Shell(command, folder.Path());
    EXPECT_GT(outcome.status, 0) << command;
    EXPECT_THAT(outcome.output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST(CommandLine, TheGameStartsFromAnyFolderWithoutSoundAndQuitsOnSigterm) {
  const engine::ScratchFolder folder;
  const Outcome outcome = Shell(R"(
      SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none "$BOATS" --data-dir data --size 320x240 & game=$!
      while [ ! -e data/prefs-user-prefs.txt ] && kill -0 $game; do sleep 0.1; done
      sleep 1; kill $game; wait $game)",
                                folder.Path());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("warning: No sound device"));
  EXPECT_THAT(outcome.output, testing::Not(testing::AnyOf(HasSubstr("error: "), HasSubstr("exception: "))));
}

// Far above any quit, even sanitized beside a full test run, so that only a game that hangs is killed.
constexpr char kHangsAfter[] = "60";

struct Start {
  int status;
  int peakKilobytes;
  int quitMilliseconds;
};

// Starts the game on the data folder that `setup` makes, waits for `ready` to appear in it, and then a second more.
// Tells its peak memory and how long it took to obey a SIGTERM.
Start MeasureAStart(const std::string& setup, const std::string& ready) {
  const engine::ScratchFolder folder;
  setenv("READY", ready.c_str(), 1);
  setenv("HANGS_AFTER", kHangsAfter, 1);
  const Outcome outcome = Shell("mkdir data && " + setup + R"sh(
      SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none "$BOATS" --data-dir data --size 320x240 2>/dev/null & game=$!
      for i in $(seq 50); do [ -e "data/$READY" ] && break; sleep 0.1; done
      sleep 1; awk '/VmHWM/ { print $2 }' /proc/$game/status
      (sleep $HANGS_AFTER; kill -KILL $game) >/dev/null 2>&1 & watchdog=$!
      asked=$(date +%s%N); kill $game; wait $game; status=$?
      echo $(( ($(date +%s%N) - asked) / 1000000 )); kill $watchdog; exit $status)sh",
                                folder.Path());
  Start start{.status = outcome.status};
  std::istringstream(outcome.output) >> start.peakKilobytes >> start.quitMilliseconds;
  return start;
}

TEST(CommandLine, AHugeStoreInTheDataFolderTakesNoGreatMemoryNorDelaysAQuit) {
  const Start plain = MeasureAStart("true", "prefs-user-prefs.txt");
  // A list of 50 million nulls, which is 50 MB as a file and far more once decoded.
  const Start huge = MeasureAStart(
      R"({ printf '\0\0\0\0\0\0\236\372\360\200'; head -c 50000000 /dev/zero; } > data/prefs-user-prefs.txt)",
      "prefs-user-prefs.txt.damaged");
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(huge.status, 0);
  // Decoding it took gigabytes. Under the sanitizers the peak also depends on how far the loading has come, so there
  // the bound is only far below that.
  EXPECT_LT(huge.peakKilobytes, plain.peakKilobytes + 256 * 1024);
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(huge.peakKilobytes, 300 * 1024);
#endif
  // A quit waits for the disk, which a busy machine shares; a game that is still at work on the store takes far longer.
  EXPECT_LT(huge.quitMilliseconds, 2 * plain.quitMilliseconds + 3000) << plain.quitMilliseconds;
}

bool IsEmptyFolder(const std::filesystem::path& folder) {
  return std::filesystem::directory_iterator(folder) == std::filesystem::directory_iterator();
}

TEST(CommandLine, AValueThatCannotServeIsABadOptionRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* options;
    const char* refused;  // Null when the value serves.
  };
  for (const auto& [options, refused] : {
           Case{R"(--data-dir "")", "--data-dir"},
           {"--language xx", "--language"},
           {R"(--language "")", "--language"},
           {R"sh(--language "en$(head -c 100000 /dev/zero | tr '\0' n)")sh", "--language"},
           {"--language ja", nullptr},
           {R"(--analytics-host "")", "--analytics-host"},
           {R"(--analytics-host "events.example.org /x")", "--analytics-host"},
           {"--analytics-host events.example.org:99999", "--analytics-host"},
           {"--analytics-host https://events.example.org/api", "--analytics-host"},
           {"--analytics-host ftp://events.example.org", "--analytics-host"},
           {"--analytics-host https://events.example.org:8443", nullptr},
           {"--analytics-host 127.0.0.1:65535", nullptr},
           {R"(--probe-host "")", "--probe-host"},
           {"--probe-host probe.example.org:0", "--probe-host"},
           {"--probe-host probe.example.org:", "--probe-host"},
           {"--probe-host http://probe.example.org", "--probe-host"},
           {R"sh(--probe-host "$(printf 'probe\tx')")sh", "--probe-host"},
           {"--probe-host pröbe.example.org", "--probe-host"},
           {"--probe-host [::1", "--probe-host"},
           {"--probe-host [::1]:8080", nullptr},
           {"--probe-host probe.example.org", nullptr},
           {"--banner-list ftp://example.org/banners.json", "--banner-list"},
           {R"(--banner-list "https://example.org/my banners.json")", "--banner-list"},
           {"--banner-list 'https://example.org/banners.json?kind=boats'", nullptr},
           {"--store-url file:///etc/passwd", "--store-url"},
           {"--store-url market://", "--store-url"},
           {"--store-url 'market://details?id=boats'", nullptr},
           {"--store-url https://example.org/boats", nullptr},
           {"--privacy-url https://", "--privacy-url"},
           {"--privacy-url HTTP://example.org", nullptr},
           {"--terms-url example.org/terms", "--terms-url"},
           {"--terms-url http://example.org:8080/terms#top", nullptr},
           {"--support-mail nobody", "--support-mail"},
           {"--support-mail a@b@example.org", "--support-mail"},
           {"--support-mail 'a@example.org?cc=b@example.org'", "--support-mail"},
           {"--support-mail help@example.org", nullptr},
           // An empty link or mail address is how one is left out.
           {R"(--privacy-url "" --terms-url "" --store-url "" --banner-list "" --support-mail "")", nullptr},
       }) {
    const engine::ScratchFolder folder;
    // Without a display, whatever passes the options stops at the window.
    const Outcome outcome = Shell(fmt::format(R"(XDG_DATA_HOME="$FOLDER/data" XDG_CACHE_HOME="$FOLDER/cache" )"
                                              R"(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$BOATS" {})",
                                              options),
                                  folder.Path());
    EXPECT_EQ(outcome.status, refused ? 2 : 1) << options << "\n" << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(refused ? refused : "display")) << options;
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << options;
    if (refused) {
      EXPECT_TRUE(IsEmptyFolder(folder.Path())) << options;
    }
  }
}

// A relative path of `length` bytes.
std::string DeepFolder(std::size_t length) {
  constexpr std::size_t kPart = 200;
  std::string path = "deep";
  while (path.size() < length) path += "/" + std::string(std::min(kPart, length - path.size() - 1), 'a');
  return path;
}

TEST(CommandLine, ADataFolderIsTakenOnlyWithRoomForTheLongestFileNames) {
  // The longest are a store's side file, prefs-user-prefs-sync.txt.new-XXXXXX, and that of the cache's store,
  // cache/prefs-user-prefs-tmp.txt.new-XXXXXX, within the 4095 bytes that a path may have. A cache without room is
  // kept in memory.
  enum Taken { kRefused, kWithTheCacheInMemory, kWhole };
  for (const auto& [length, taken] : {std::pair{4070, kRefused},
                                      {4059, kRefused},
                                      {4058, kWithTheCacheInMemory},
                                      {4054, kWithTheCacheInMemory},
                                      {4053, kWhole}}) {
    const engine::ScratchFolder folder;
    setenv("DEEP", DeepFolder(length).c_str(), 1);
    const Outcome outcome = Shell(R"sh(
        mkdir -p "$DEEP"
        SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none "$BOATS" --data-dir "$DEEP" --size 320x240 & game=$!
        for i in $(seq 100); do
          { [ -e "$DEEP/prefs-user-prefs.txt" ] || ! kill -0 $game 2>/dev/null; } && break; sleep 0.1
        done
        kill $game 2>/dev/null; wait $game)sh",
                                  folder.Path());
    EXPECT_EQ(outcome.status, taken == kRefused ? 2 : 0) << length << "\n" << outcome.output;
    if (taken == kRefused) {
      EXPECT_THAT(outcome.output, HasSubstr("--data-dir")) << length;
      EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << length;
    } else {
      EXPECT_THAT(outcome.output, Not(testing::AnyOf(HasSubstr("error: "), HasSubstr("exception: "))));
      EXPECT_EQ(
          outcome.output.find("/cache: File name too long, so the cache is kept in memory\n") != std::string::npos,
          taken == kWithTheCacheInMemory)
          << length;
    }
  }
}

int StoredSessions(const std::filesystem::path& dataFolder) {
  engine::Platform::UseDataFolder(dataFolder);
  return boats::PrefsData("user-prefs", false).Get("app-session", 0);
}

TEST(CommandLine, OneCopyAtATimePlaysOnADataFolderAndAKilledOneLeavesItFree) {
  const engine::ScratchFolder folder;
  const Outcome outcome = Shell(R"sh(
      export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
      stored() { stat -c %y data/prefs-user-prefs.txt 2>/dev/null; }
      # The store's first write comes before the session is counted in it.
      counted() {
        while { [ "$(stored)" = "$1" ] || ! grep -qa app-session data/prefs-user-prefs.txt; } && kill -0 $2; do
          sleep 0.1
        done
      }
      "$BOATS" --data-dir data --size 320x240 2>/dev/null & first=$!; counted "" $first
      timeout 10 "$BOATS" --data-dir data --size 320x240; echo "second: $?"
      kill -0 $first && echo "first plays on"
      kill -KILL $first; wait $first 2>/dev/null; before=$(stored)
      "$BOATS" --data-dir data --size 320x240 2>/dev/null & third=$!; counted "$before" $third
      kill $third; wait $third; echo "third: $?")sh",
                                folder.Path());
  EXPECT_EQ(outcome.output, "boats: another copy of the game is using data\nsecond: 1\nfirst plays on\nthird: 0\n");
  EXPECT_EQ(StoredSessions(folder.Path() / "data"), 2);
}

// The system follows the link before the "..", so the folder is the "data" beside the link's target, which the stores
// are read from, and which a copy that names it so finds locked.
TEST(CommandLine, ADataFolderNamedThroughALinkAndDotDotIsTheOneThatTheSystemFinds) {
  const engine::ScratchFolder folder;
  const Outcome outcome = Shell(R"sh(
      export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
      mkdir -p real/sub; ln -s "$PWD/real/sub" link
      stored() { stat -c %y real/data/prefs-user-prefs.txt 2>/dev/null; }
      counted() {
        while { [ "$(stored)" = "$1" ] || ! grep -qa app-session real/data/prefs-user-prefs.txt; } && kill -0 $2; do
          sleep 0.1
        done
      }
      "$BOATS" --data-dir link/../data --size 320x240 2>/dev/null & first=$!; counted "" $first
      kill $first; wait $first; echo "first: $?"; before=$(stored)
      "$BOATS" --data-dir link/../data/ --size 320x240 2>/dev/null & second=$!; counted "$before" $second
      timeout 10 "$BOATS" --data-dir real/data --size 320x240; echo "other: $?"
      kill $second; wait $second; echo "second: $?"; ls)sh",
                                folder.Path());
  EXPECT_EQ(outcome.output,
            "first: 0\nboats: another copy of the game is using real/data\nother: 1\nsecond: 0\nlink\nreal\n");
  EXPECT_EQ(StoredSessions(folder.Path() / "real" / "data"), 2);
}

// The words that run a command as root of a user and mount namespace of its own, whose user database gives root
// `home`, so that no test writes into the tester's own home. Empty where the system allows no such namespace.
std::string AsRootWithHome(const std::filesystem::path& home) {
  const std::filesystem::path users = home.parent_path() / "passwd";
  std::ofstream(users) << "root:x:0:0:root:" << home.string() << ":/bin/sh\n";
  const std::string words = fmt::format(
      R"(unshare --user --map-root-user --mount sh -c 'mount --bind "{}" /etc/passwd && exec "$@"' -)", users.string());
  return std::system((words + " true 2>/dev/null").c_str()) == 0 ? words : "";
}

TEST(CommandLine, WithoutAUsableHomeTheGameKeepsItsFilesInTheUsersOwn) {
  const engine::ScratchFolder place;
  const std::filesystem::path home = place.Path() / "home";
  const std::filesystem::path usual = home / ".local/share/boats";
  std::filesystem::create_directories(home);
  // Held here, so that the game names the folder that it chose, and stops there.
  const engine::FolderLock lock(usual);
  const std::string asRoot = AsRootWithHome(home);
  if (asRoot.empty()) GTEST_SKIP() << "needs a user and mount namespace of its own (unshare)";
  for (const char* without : {"env -u HOME", "env HOME=", "env HOME=relative", "env HOME=/nonexistent/home"}) {
    const engine::ScratchFolder folder;
    const Outcome outcome = Shell(fmt::format("{} {} env -u XDG_DATA_HOME -u XDG_CACHE_HOME SDL_VIDEODRIVER=offscreen "
                                              R"(ALSOFT_DRIVERS=none timeout 10 "$BOATS" --size 320x240)",
                                              asRoot, without),
                                  folder.Path());
    EXPECT_EQ(outcome.output, "boats: another copy of the game is using " + usual.string() + "\n") << without;
    EXPECT_TRUE(IsEmptyFolder(folder.Path())) << without;
    EXPECT_FALSE(std::filesystem::exists("/nonexistent")) << without;
  }
}

// A user that the user database lacks, for the tests that run the game as another user than root.
constexpr uid_t kStranger = 54321;
// Another, for the test of the limit on processes alone: the limit counts every process of the user, so one that
// another test runs as that user at the same moment would be refused in its place.
constexpr uid_t kLoneStranger = 54322;

TEST(CommandLine, WithNoHomeAtAllTheGameSaysSoAndWritesNothing) {
  if (getuid() != 0 || getpwuid(kStranger)) GTEST_SKIP() << "needs root and a user that the user database lacks";
  const engine::ScratchFolder folder;
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  const Outcome outcome = Shell(
      R"(env -u HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none timeout 10 )"
      R"(setpriv --reuid 54321 --regid 54321 --clear-groups "$BOATS" --size 320x240)",
      folder.Path());
  EXPECT_EQ(outcome.status, 1) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("no home folder"));
  EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  EXPECT_TRUE(IsEmptyFolder(folder.Path()));
}

// The sanitizers reserve terabytes of address space, and open files of their own, before the game starts.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A limit below what the game needs is found out before anything opens, whatever it would break first.
TEST(CommandLine, ALimitOfTheMachineBelowWhatTheGameNeedsIsNamedInOneLine) {
  std::vector<std::pair<const char*, const char*>> cases = {
      {"--nofile=9", "the limit on open files (ulimit -n) is 9, and the game needs 128"},
  };
  if (!kSanitized) {
    cases.emplace_back("--nofile=4", "the limit on open files (ulimit -n) is 4, and the game needs 128");
    cases.emplace_back("--as=268435456",
                       "the limit on address space (ulimit -v) is 256 MiB, and the game needs 768 MiB");
    cases.emplace_back("--data=134217728",
                       "the limit on data memory (ulimit -d) is 128 MiB, and the game needs 256 MiB");
  }
  for (const auto& [limits, line] : cases) {
    const engine::ScratchFolder folder;
    const Outcome outcome = Shell(fmt::format("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none timeout 10 prlimit {} "
                                              R"("$BOATS" --data-dir data --size 320x240)",
                                              limits),
                                  folder.Path());
    EXPECT_EQ(outcome.status, 1) << limits;
    EXPECT_EQ(outcome.output, fmt::format("boats: {}\n", line));
    EXPECT_TRUE(IsEmptyFolder(folder.Path())) << limits;
  }
}

TEST(CommandLine, TheGamePlaysWithTheLimitsThatItNeedsAndRaisesTheSoftOneOnOpenFiles) {
  for (const char* limits :
       {kSanitized ? "--nofile=128" : "--nofile=128 --as=805306368 --data=268435456", "--nofile=9:"}) {
    const engine::ScratchFolder folder;
    const Outcome outcome = Shell(fmt::format(R"(
        SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none prlimit {} "$BOATS" --data-dir data --size 320x240 & game=$!
        for i in $(seq 100); do [ -e data/prefs-user-prefs.txt ] || ! kill -0 $game 2>/dev/null && break; sleep 0.1; done
        sleep 1; kill $game; wait $game)",
                                              limits),
                                  folder.Path());
    EXPECT_EQ(outcome.status, 0) << limits << "\n" << outcome.output;
    EXPECT_THAT(outcome.output,
                Not(testing::AnyOf(HasSubstr("error: "), HasSubstr("exception: "), HasSubstr("boats: "))))
        << limits;
  }
}

// Root is not held to the limit, so the game runs as a user of its own, whose only process it is.
TEST(CommandLine, AThreadThatTheLimitOnProcessesRefusesNamesIt) {
  if (getuid() != 0 || getpwuid(kLoneStranger)) GTEST_SKIP() << "needs root and a user that the user database lacks";
  const engine::ScratchFolder folder;
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  // The leak check of the sanitizers needs a thread of its own.
  const Outcome outcome =
      Shell(fmt::format(R"(ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none timeout 10 )"
                        R"(prlimit --nproc=1 setpriv --reuid {0} --regid {0} --clear-groups "$BOATS" --data-dir data )"
                        R"(--size 320x240)",
                        kLoneStranger),
            folder.Path());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.output,
            "boats: cannot start a thread: the limit on processes (ulimit -u) is 1, and the user's processes and "
            "threads have reached it\n");
}

// As with --data-dir, a place that cannot keep the game's files is refused at the start, rather than the game playing
// on without saving a thing.
TEST(CommandLine, TheUsualDataFolderIsRefusedWhereItCannotKeepTheGamesFiles) {
  const bool root = getuid() == 0;
  if (root && getpwuid(kStranger)) GTEST_SKIP() << "needs a user that the user database lacks";
  // Root may write into a folder whose permissions say no.
  const std::string asUser = root ? "setpriv --reuid 54321 --regid 54321 --clear-groups" : "";
  struct Case {
    const char* places;
    const char* refused;
  };
  for (const auto& [places, refused] : {
           Case{R"(XDG_DATA_HOME="$FOLDER/file")", "{}/file/boats: Not a directory"},
           {"XDG_DATA_HOME=/proc/self", "/proc/self/boats: No such file or directory"},
           {R"(XDG_DATA_HOME="$FOLDER/read-only")", "{}/read-only/boats: Permission denied"},
       }) {
    const engine::ScratchFolder folder;
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const Outcome outcome = Shell(fmt::format(R"(
        touch file; mkdir -p read-only/boats; chmod a-w read-only/boats
        env XDG_DATA_HOME="$FOLDER/data" XDG_CACHE_HOME="$FOLDER/cache" {} SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none \
            timeout 10 {} "$BOATS" --size 320x240)",
                                              places, asUser),
                                  folder.Path());
    EXPECT_EQ(outcome.status, 1) << places;
    EXPECT_EQ(outcome.output, fmt::format("boats: cannot keep files in {} (give another folder with --data-dir)\n",
                                          fmt::format(fmt::runtime(refused), folder.Path().string())));
  }
}

// A cache only saves work: the usual one, or that in a given folder, as a program run under sudo or a user's mistake
// leaves it.
TEST(CommandLine, ACacheThatCannotServeIsNamedInOneLineAndTheGamePlaysOnAndSavesItsStores) {
  const bool root = getuid() == 0;
  if (root && getpwuid(kStranger)) GTEST_SKIP() << "needs a user that the user database lacks";
  const std::string asUser = root ? "setpriv --reuid 54321 --regid 54321 --clear-groups" : "";
  struct Case {
    const char* places;   // The variables, or the data folder that is given.
    const char* stores;   // The data folder.
    const char* problem;  // As the line names it.
  };
  std::vector<Case> cases = {
      {R"(HOME="$FOLDER/home")", "data/boats", "cannot keep files in {}/home/.cache/boats: Permission denied"},
      {R"(XDG_CACHE_HOME="$FOLDER/file")", "data/boats", "cannot keep files in {}/file/boats: Not a directory"},
      {R"(XDG_CACHE_HOME="$FOLDER/read-only")", "data/boats",
       "cannot keep files in {}/read-only/boats: Permission denied"},
      {"XDG_CACHE_HOME=/proc/self", "data/boats", "cannot keep files in /proc/self/boats: No such file or directory"},
      {"", "given-with-a-file", "cannot keep files in given-with-a-file/cache: Not a directory"},
      {"", "given-read-only", "cannot keep files in given-read-only/cache: Permission denied"},
  };
  // A user without a home, as a service's own often is, whose data folder is given by its variable. Only for one
  // that the user database lacks, which has no home of its own to fall back on.
  if (root) cases.push_back({R"(HOME="$FOLDER/none")", "data/boats", "no home folder to keep the cache in"});
  for (const auto& [places, stores, problem] : cases) {
    const engine::ScratchFolder folder;
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const bool given = !std::string_view(stores).starts_with("data/");
    const Outcome outcome =
        Shell(fmt::format(R"sh(
        touch file; mkdir -p read-only/boats home/.cache given-with-a-file given-read-only/cache
        touch given-with-a-file/cache; chmod a-w read-only/boats home/.cache given-read-only/cache
        chmod a+w given-with-a-file given-read-only
        env -u XDG_CACHE_HOME XDG_DATA_HOME="$FOLDER/data" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none {0} {1} \
            "$BOATS" --size 320x240 {2} 2>errors & game=$!
        for i in $(seq 100); do
          grep -qa app-session {3}/prefs-user-prefs.txt 2>/dev/null || ! kill -0 $game 2>/dev/null && break
          sleep 0.1
        done
        sleep 1; kill $game; wait $game; echo "status: $?"; grep -ac app-session {3}/prefs-user-prefs.txt
        # Less those of the graphics driver, whose shader cache is in the same place, and of the missing sound.
        grep -v -e "for shader cache" -e "No sound device" errors)sh",
                          places, asUser, given ? fmt::format("--data-dir {}", stores) : "", stores),
              folder.Path());
    EXPECT_EQ(outcome.output, fmt::format("status: 0\n1\nboats: {}, so the cache is kept in memory\n",
                                          fmt::format(fmt::runtime(problem), folder.Path().string())))
        << stores << " " << places;
  }
}

}  // namespace
