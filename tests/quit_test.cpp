// The real game's quit when what is around it does not play along: signals that come in bunches, a log reader that
// goes away, a limit on the size of files, a sound server that never answers.
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/scratch_folder.h"
#include "persistence/binmsg/bin_msg.h"
#include "support/desktop_script.h"

namespace {

using namespace boats;
using testing::HasSubstr;

// The game in a window, as a background job of the script, with analytics that keep their records although this
// address takes none. The job has a process group of its own, as from a terminal: a script's other background
// commands start with SIGINT ignored, which the game would keep.
constexpr char kPlay[] = R"(
    start_some_display
    set -m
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

TEST(Quit, ALogThatCannotBeWrittenIsDroppedAndTheGamePlaysOn) {
  for (const char* log : {"> >(head -n 1 >/dev/null) 2>&1", "> >(true) 2>&1", "2>/dev/full"}) {
    const engine::ScratchFolder folder;
    setenv("LOG", log, 1);
    // A debug log and a send that fails give lines all along.
    const std::string output = Script(R"(
        "$BOATS" --sails 2>/dev/full; echo "refused with status $?"
        start_some_display
        eval '"$BOATS" --debug --data-dir data --size 320x240 --analytics-host 127.0.0.1:9 '"$LOG"' & game=$!'
        await_stores; sleep 2; kill -0 $game && echo "plays on"
        kill $game; await_end)",
                                      folder.Path());
    EXPECT_THAT(output, HasSubstr("refused with status 2\n"));
    EXPECT_THAT(output, HasSubstr("plays on\nstatus 0")) << log << ": " << output;
    EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << log;
  }
}

// What is in the folder besides the stores and their lock.
std::vector<std::string> StrayFiles(const std::filesystem::path& data) {
  std::vector<std::string> strays;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != ".lock" && !(name.starts_with("prefs-") && name.ends_with(".txt"))) {
      strays.push_back(name);
    }
  }
  return strays;
}

// A limit of one block (1024 bytes) on a file's size.
constexpr char kPlayWithinTheLimit[] = R"(
    start_some_display
    (ulimit -f 1; exec "$BOATS" --data-dir data --size 320x240 2>errors) & game=$!
    await_stores; sleep 2; kill -0 $game && echo "plays on"
    kill $game; await_end
)";

TEST(Quit, ALimitOnTheSizeOfFilesFailsTheSaveButNotTheGame) {
  // The sound library's client of a sound server sizes a shared file of 64 MiB, even with no server to share it with.
  const engine::ScratchFolder withSound;
  const std::string sounding =
      Script("export ALSOFT_DRIVERS=pulse PULSE_SERVER=unix:$PWD/nowhere PULSE_COOKIE=$PWD/cookie\n" +
                 std::string(kPlayWithinTheLimit),
             withSound.Path());
  EXPECT_THAT(sounding, HasSubstr("plays on\nstatus 0")) << sounding;

  const engine::ScratchFolder folder;
  const std::filesystem::path data = folder.Path() / "data";
  std::filesystem::create_directory(data);
  // Far past the limit, so that every save of the store fails.
  const std::vector<std::uint8_t> large = BinMsg::Encode(Table{{"note", std::string(4000, 'n')}});
  std::ofstream(data / "prefs-user-prefs.txt", std::ios::binary)
      .write(reinterpret_cast<const char*>(large.data()), static_cast<std::streamsize>(large.size()));
  const std::string output = Script(kPlayWithinTheLimit, folder.Path());
  EXPECT_THAT(output, HasSubstr("plays on\nstatus 0")) << output;
  EXPECT_EQ(ReadFile(data / "prefs-user-prefs.txt"), std::string(large.begin(), large.end()));
  EXPECT_THAT(StrayFiles(data), testing::IsEmpty());
  EXPECT_THAT(GameLines(folder.Path() / "errors"),
              testing::ElementsAre("error: Cannot write data/prefs-user-prefs.txt: File too large"));
}

// Takes connections, since the kernel queues them for a socket that listens, and never answers.
class SilentSoundServer {
 public:
  explicit SilentSoundServer(const std::filesystem::path& path)
      : _socket(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(_socket, 64) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot listen at " + path.string());
    }
  }
  SilentSoundServer(const SilentSoundServer&) = delete;
  SilentSoundServer& operator=(const SilentSoundServer&) = delete;
  ~SilentSoundServer() { close(_socket); }

 private:
  int _socket;
};

#ifdef __SANITIZE_ADDRESS__
constexpr char kQuickQuit[] = "5000";  // Milliseconds.
#else
constexpr char kQuickQuit[] = "1000";
#endif

TEST(Quit, AQuitNeverWaitsForTheSoundServer) {
  struct Quit {
    const char* moment;  // What the script waits for before it asks.
    const char* ask;
  };
  for (const auto& [moment, ask] : {
           Quit{"sleep 0.3", "kill -TERM $game"},
           {"await_stores", "kill -TERM $game"},
           {"await_stores; sleep 3", "kill -TERM $game"},
           {"await_stores; sleep 3", "kill -HUP $game"},
           {"await_stores; sleep 1", "kill $server"},  // The X server ends, and with it the display.
       }) {
    const engine::ScratchFolder folder;
    const SilentSoundServer server(folder.Path() / "silent");
    setenv("MOMENT", moment, 1);
    setenv("ASK", ask, 1);
    setenv("QUICK", kQuickQuit, 1);
    if (std::string_view(ask) == "kill $server" && !HasXvfb()) continue;
    const std::string output = Script(R"sh(
        start_some_display
        export ALSOFT_DRIVERS=pulse PULSE_SERVER=unix:$PWD/silent PULSE_COOKIE=$PWD/cookie
        "$BOATS" --data-dir data --size 320x240 --analytics-host 127.0.0.1:9 2>errors & game=$!
        eval "$MOMENT"
        asked=$(date +%s%N); eval "$ASK"; await_end
        took=$(( ($(date +%s%N) - asked) / 1000000 ))
        [ $took -lt $QUICK ] && echo "quick" || echo "took $took ms")sh",
                                      folder.Path());
    const std::string quit = std::string(moment) + ", then " + ask;
    EXPECT_THAT(output, HasSubstr("quick")) << quit << ": " << output;
    if (std::string_view(ask).find("game") != std::string_view::npos) {
      EXPECT_THAT(output, HasSubstr("status 0")) << quit << ": " << output;
      EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << quit;
    }
  }
}

}  // namespace
