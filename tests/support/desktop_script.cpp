/*
 * Runs the game as a separate process from a bash script, and reads back what it left behind.
 * Script puts a prelude of shell functions before the caller's text, runs both in the folder and
 * gathers the output; the other functions read the error lines and stores found there. The prelude
 * and the caller's text share shell variables: the caller must set $game before it calls the
 * waiting functions.
 */
#include "support/desktop_script.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/assets.h"
#include "persistence/binmsg/bin_msg.h"

namespace boats {
namespace {

// Xvfb picks a free display and writes its number to the file once it is ready, so a file that is
// not empty means that clients can connect. A script that sets an EXIT trap of its own replaces
// the one here, and must then end $server itself. The wait for the stores also stops when the game
// has died, which kill -0 tells without sending a signal. With a BOUND of 5, await_end looks 50
// times, 0.1 s apart; a game still there is killed, so that wait cannot hang, and its status is
// 137.
constexpr char kPrelude[] = R"(
  start_display() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>display 2>/dev/null & server=$!
    trap 'kill $server 2>/dev/null' EXIT
    for i in $(seq 100); do [ -s display ] && break; sleep 0.1; done
    export DISPLAY=:$(cat display)
  }
  start_some_display() { if command -v Xvfb >/dev/null; then start_display; else export SDL_VIDEODRIVER=offscreen; fi; }
  await_stores() {
    for i in $(seq 600); do [ -e data/prefs-user-prefs.txt ] || ! kill -0 $game 2>/dev/null && break; sleep 0.1; done
  }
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

}  // namespace

std::string Script(const std::string& script, const std::filesystem::path& folder) {
  // The shell inherits these from the test's process, and a script can still change or unset them
  // for its game.
  setenv("BOATS", (engine::AssetsFolder().parent_path() / "boats").c_str(), 1);
  setenv("BOUND", kBound, 1);
  setenv("ALSOFT_DRIVERS", "none", 1);
  // The stream is a temporary, so the script is closed and on file before bash opens it.
  std::ofstream(folder / "script") << kPrelude << "mkdir -p data\n" << script << "\n";
  FILE* pipe = popen(("cd '" + folder.string() + "' && bash script 2>&1").c_str(), "r");
  std::string output;
  // The byte stays an int until it is compared, so that 255 is not taken for EOF.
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

std::vector<std::string> GameLines(const std::filesystem::path& errors) {
  std::vector<std::string> lines = Lines(ReadFile(errors));
  std::erase_if(lines, [](const std::string& line) { return line.find("No sound device") != std::string::npos; });
  return lines;
}

Table Store(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  const Value value = BinMsg::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  if (!value.If<Table>()) throw std::runtime_error(path.string() + " holds no table");
  return *value.If<Table>();
}

void ExpectWholeStores(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_THAT(name, testing::Not(testing::HasSubstr(".damaged")));
    if (name.starts_with("prefs-") && name.ends_with(".txt")) {
      // A store that fails is reported by name and the walk goes on to the rest.
      EXPECT_NO_THROW(Store(entry.path())) << name;
    }
  }
}

bool QuitWasRecorded(const std::filesystem::path& data) {
  // The record may be in either store, and a missing one is passed over; a damaged one makes Store
  // throw, and so is not mistaken for a quit that was not recorded.
  for (const auto& store : {data / "prefs-user-prefs-sync.txt", data / "cache" / "prefs-user-prefs-tmp.txt"}) {
    if (!std::filesystem::exists(store)) continue;
    for (const auto& [key, record] : Store(store)) {
      const Table* fields = record.If<Table>();
      if (fields && (*fields)["event"] == Value("quit_app")) return true;
    }
  }
  return false;
}

}  // namespace boats
