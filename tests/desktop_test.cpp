// The real game on a desktop: its own X server that goes away, descriptors that a launcher closed, signals.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "engine/core/assets.h"
#include "engine/platform/scratch_folder.h"
#include "persistence/binmsg/bin_msg.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// What every script may call. `start_display` starts an X server of its own on a free display, which ends with the
// script; `start_some_display` falls back to drawing off-screen where there is no X server to start.
constexpr char kPrelude[] = R"(
  start_display() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>display 2>/dev/null & server=$!
    trap 'kill $server 2>/dev/null' EXIT
    for i in $(seq 100); do [ -s display ] && break; sleep 0.1; done
    export DISPLAY=:$(cat display)
  }
  start_some_display() { if command -v Xvfb >/dev/null; then start_display; else export SDL_VIDEODRIVER=offscreen; fi; }
  # Until the game has opened its stores, for at most a minute.
  await_stores() {
    for i in $(seq 600); do [ -e data/prefs-user-prefs.txt ] || ! kill -0 $game 2>/dev/null && break; sleep 0.1; done
  }
  # Prints the game's status, or "still running" when it has not ended within $BOUND seconds.
  await_end() {
    for i in $(seq $((BOUND * 10))); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
    if kill -0 $game 2>/dev/null; then echo "still running"; kill -KILL $game; fi
    wait $game; echo "status $?"
  }
)";

// A fault here is a game that never ends, so the bound is only far beyond what a loaded machine takes.
#ifdef __SANITIZE_ADDRESS__
constexpr char kBound[] = "15";  // A clean quit under the sanitizers, beside a full test run, can take seconds.
#else
constexpr char kBound[] = "5";
#endif

// Runs the bash script in `folder`, with the game's program in $BOATS, and gives what it printed.
std::string Script(const std::string& script, const std::filesystem::path& folder) {
  setenv("BOATS", (engine::AssetsFolder().parent_path() / "boats").c_str(), 1);
  setenv("BOUND", kBound, 1);
  setenv("ALSOFT_DRIVERS", "none", 1);
  std::ofstream(folder / "script") << kPrelude << "mkdir data\n" << script << "\n";
  FILE* pipe = popen(("cd '" + folder.string() + "' && bash script 2>&1").c_str(), "r");
  std::string output;
  for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) output += static_cast<char>(byte);
  pclose(pipe);
  return output;
}

bool HasXvfb() { return std::system("command -v Xvfb >/dev/null") == 0; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The game's own lines, less the one that says that this machine has no sound.
std::vector<std::string> GameLines(const std::filesystem::path& errors) {
  std::vector<std::string> lines = Lines(ReadFile(errors));
  std::erase_if(lines, [](const std::string& line) { return line.find("No sound device") != std::string::npos; });
  return lines;
}

// The whole table that a store file holds; throws for a damaged one.
boats::Table Store(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  const boats::Value value = boats::BinMsg::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  if (!value.If<boats::Table>()) throw std::runtime_error(path.string() + " holds no table");
  return *value.If<boats::Table>();
}

void ExpectWholeStores(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_THAT(name, Not(HasSubstr(".damaged")));
    if (name.starts_with("prefs-") && name.ends_with(".txt")) {
      EXPECT_NO_THROW(Store(entry.path())) << name;
    }
  }
}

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

// The analytics record that the game's clean exit leaves in its queue, which a game that is killed never writes.
bool QuitWasRecorded(const std::filesystem::path& data) {
  for (const auto& store : {data / "prefs-user-prefs-sync.txt", data / "cache" / "prefs-user-prefs-tmp.txt"}) {
    if (!std::filesystem::exists(store)) continue;
    for (const auto& [key, record] : Store(store)) {
      const boats::Table* fields = record.If<boats::Table>();
      if (fields && (*fields)["event"] == boats::Value("quit_app")) return true;
    }
  }
  return false;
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
