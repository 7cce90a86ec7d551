#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/assets.h"
#include "engine/platform/scratch_folder.h"

namespace {

using testing::HasSubstr;

struct Outcome {
  int status;
  std::string output;
};

// The command runs in `folder`, with the game's program in $BOATS.
Outcome Shell(const std::string& command, const std::filesystem::path& folder) {
  setenv("BOATS", (engine::AssetsFolder().parent_path() / "boats").c_str(), 1);
  setenv("FOLDER", folder.c_str(), 1);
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

#ifdef __SANITIZE_ADDRESS__
constexpr char kQuitWithin[] = "5";  // Sanitized and beside a full test run, a quit can take over a second.
#else
constexpr char kQuitWithin[] = "1";
#endif

// Starts the game on the data folder that `setup` makes, waits for `ready` to appear in it, and then a second more.
// Prints the peak memory in kB, and fails unless the game obeys a SIGTERM within kQuitWithin seconds.
Outcome PeakMemoryOfAStart(const std::string& setup, const std::string& ready) {
  const engine::ScratchFolder folder;
  setenv("READY", ready.c_str(), 1);
  setenv("QUIT_WITHIN", kQuitWithin, 1);
  return Shell("mkdir data && " + setup + R"(
      SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none "$BOATS" --data-dir data --size 320x240 2>/dev/null & game=$!
      for i in $(seq 50); do [ -e "data/$READY" ] && break; sleep 0.1; done
      sleep 1; awk '/VmHWM/ { print $2 }' /proc/$game/status
      (sleep $QUIT_WITHIN; kill -KILL $game) 2>/dev/null & kill $game; wait $game)",
               folder.Path());
}

TEST(CommandLine, AHugeStoreInTheDataFolderTakesNoGreatMemoryNorDelaysAQuit) {
  const Outcome plain = PeakMemoryOfAStart("true", "prefs-user-prefs.txt");
  // A list of 50 million nulls, which is 50 MB as a file and far more once decoded.
  const Outcome huge = PeakMemoryOfAStart(
      R"({ printf '\0\0\0\0\0\0\236\372\360\200'; head -c 50000000 /dev/zero; } > data/prefs-user-prefs.txt)",
      "prefs-user-prefs.txt.damaged");
  ASSERT_EQ(plain.status, 0) << plain.output;
  EXPECT_EQ(huge.status, 0) << huge.output;
  // Decoding it took gigabytes. Under the sanitizers the peak also depends on how far the loading has come, so there
  // the bound is only far below that.
  EXPECT_LT(std::stoi(huge.output), std::stoi(plain.output) + 256 * 1024) << "kB";
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(std::stoi(huge.output), 300 * 1024) << "kB";
#endif
}

}  // namespace
