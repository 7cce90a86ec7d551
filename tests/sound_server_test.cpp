// The real game in a window beside sound servers that do not play along: one that stops answering in play, one that
// answers late, and the client of another that is making its shared files when a quit comes.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "engine/platform/scratch_folder.h"
#include "support/desktop_script.h"

namespace boats {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

#ifdef __SANITIZE_ADDRESS__
constexpr char kQuickQuit[] = "5000";  // Milliseconds.
#else
constexpr char kQuickQuit[] = "1000";
#endif

bool Has(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0;
}

int UnixSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

sockaddr_un AddressOf(const std::filesystem::path& path) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  return address;
}

bool Send(int to, std::string_view bytes) {
  return send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// Passes the talk between a client and a PulseAudio server on, and each of the server's messages 100 ms after the one
// before, as a server under a heavy load would give them. One client at a time.
class LateSoundServer {
 public:
  LateSoundServer(const std::filesystem::path& path, std::filesystem::path server)
      : _server(std::move(server)), _listening(UnixSocket()) {
    const sockaddr_un address = AddressOf(path);
    if (bind(_listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listening, 8) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot listen at " + path.string());
    }
    _thread = std::thread([this] { Serve(); });
  }
  LateSoundServer(const LateSoundServer&) = delete;
  LateSoundServer& operator=(const LateSoundServer&) = delete;
  ~LateSoundServer() {
    _ending = true;
    _thread.join();
    close(_listening);
  }

 private:
  struct Answer {
    Clock::time_point due;
    std::string bytes;
  };

  void Serve() {
    while (!_ending) {
      pollfd ready{_listening, POLLIN, 0};
      if (poll(&ready, 1, 20) != 1) continue;
      const int client = accept4(_listening, nullptr, nullptr, SOCK_CLOEXEC);
      const int server = UnixSocket();
      const sockaddr_un address = AddressOf(_server);
      if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) Pass(client, server);
      close(server);
      close(client);
    }
  }

  // The server's talk comes in frames, each a header of five 32-bit words, the first of them the length of what
  // follows.
  static std::size_t FrameSize(const std::string& bytes) {
    constexpr std::size_t kHeader = 20;
    if (bytes.size() < kHeader) return kHeader;
    std::uint32_t length = 0;
    bytes.copy(reinterpret_cast<char*>(&length), sizeof length);
    return kHeader + ntohl(length);
  }

  void Pass(int client, int server) {
    std::deque<Answer> answers;
    std::string unsent;  // The start of a frame.
    Clock::time_point lastDue = Clock::now();
    while (!_ending) {
      pollfd sides[] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
      poll(sides, 2, 10);
      char bytes[65536];
      if (sides[0].revents & (POLLIN | POLLHUP)) {
        const ssize_t count = read(client, bytes, sizeof bytes);
        if (count <= 0 || !Send(server, std::string_view(bytes, count))) return;
      }
      if (sides[1].revents & (POLLIN | POLLHUP)) {
        const ssize_t count = read(server, bytes, sizeof bytes);
        if (count <= 0) return;
        unsent.append(bytes, count);
        for (std::size_t size = FrameSize(unsent); size <= unsent.size(); size = FrameSize(unsent)) {
          lastDue = std::max(lastDue, Clock::now()) + 100ms;
          answers.push_back({lastDue, unsent.substr(0, size)});
          unsent.erase(0, size);
        }
      }
      for (; !answers.empty() && answers.front().due <= Clock::now(); answers.pop_front()) {
        if (!Send(client, answers.front().bytes)) return;
      }
    }
  }

  std::filesystem::path _server;
  int _listening;
  std::atomic<bool> _ending = false;
  std::thread _thread;
};

// A PulseAudio server of the script's own, with a sink that plays to nowhere, in a process group of its own, since the
// script's shell ends a stopped job by its group. The game plays through $SOCKET, and
// $TROUBLE comes once the game plays to the server; then the game's window is minimized and restored, as a window
// manager does it, and what the game's main thread did in the second after is measured in processor time, before the
// game is asked to quit.
constexpr char kPlayBesideTheServer[] = R"sh(
    start_display
    set -m
    mkdir -m 700 run
    HOME=$PWD XDG_RUNTIME_DIR=$PWD/run pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
      --load=module-null-sink --load="module-native-protocol-unix socket=$PWD/pulse auth-anonymous=1" 2>pulse.log &
    pulse=$!
    trap 'kill $server; kill -CONT $pulse; kill $pulse' EXIT
    for i in $(seq 100); do [ -S pulse ] && break; sleep 0.1; done
    printf 'enable-shm = no\nenable-memfd = no\n' >client.conf  # What a socket carries, and nothing beside it.
    export ALSOFT_DRIVERS=pulse PULSE_SERVER=unix:$PWD/$SOCKET PULSE_COOKIE=$PWD/cookie PULSE_CLIENTCONFIG=$PWD/client.conf
    "$BOATS" --data-dir data --size 320x240 --analytics-host 127.0.0.1:9 2>errors & game=$!
    await_stores
    for i in $(seq 300); do pactl -s unix:$PWD/pulse list short sink-inputs | grep -q . && break; sleep 0.1; done; sleep 1
    eval "$TROUBLE"; sleep 0.5
    window=$(xdotool search --onlyvisible --pid $game | head -n 1)
    xdotool windowunmap $window; sleep 0.5; xdotool windowmap $window; sleep 0.5
    ticks() { awk '{ print $14 + $15 }' /proc/$game/task/$game/stat; }
    before=$(ticks); sleep 1; echo "ticks in play: $(( $(ticks) - before ))"
    asked=$(date +%s%N); kill -TERM $game; await_end
    took=$(( ($(date +%s%N) - asked) / 1000000 ))
    echo "took $took ms"; [ $took -lt $QUICK ] && echo "quick")sh";

int TicksInPlay(const std::string& output) {
  const std::size_t at = output.find("ticks in play: ");
  return at == std::string::npos ? -1 : std::stoi(output.substr(at + 15));
}

TEST(SoundServer, AServerThatStopsAnsweringHoldsUpNeitherTheFramesNorTheQuit) {
  if (!HasXvfb() || !Has("pulseaudio") || !Has("xdotool")) GTEST_SKIP() << "needs Xvfb, pulseaudio and xdotool";
  struct Case {
    const char* name;
    const char* socket;
    const char* trouble;
  };
  for (const auto& [name, socket, trouble] : {
           Case{"a server that stops", "pulse", "kill -STOP $pulse"},
           {"a server that answers late", "late", "sleep 3"},  // Its delay grows as the game plays.
       }) {
    const engine::ScratchFolder folder;
    const LateSoundServer late(folder.Path() / "late", folder.Path() / "pulse");
    setenv("SOCKET", socket, 1);
    setenv("TROUBLE", trouble, 1);
    setenv("QUICK", kQuickQuit, 1);
    const std::string output = Script(kPlayBesideTheServer, folder.Path());
    // A game that draws takes about a tenth of a second of the processor in each second, one that waits none.
    EXPECT_GE(TicksInPlay(output), 3) << name << ": " << output;
    EXPECT_THAT(output, HasSubstr("status 0")) << name << ": " << output;
    EXPECT_THAT(output, HasSubstr("quick")) << name << ": " << output;
    EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << name;
  }
}

// Without a driver named, the sound library tries the JACK client first, which makes its shared files in /dev/shm at
// once, even where no JACK server runs. A client cut in the middle leaves a file that holds up every later one of the
// user for seconds, so the script gives itself a /dev/shm of its own, holds up the making of the first file for a
// while, and asks the game to quit meanwhile.
constexpr char kQuitWhileTheFilesAreMade[] = R"sh(
    [ -z "$OWN_SHM" ] && OWN_SHM=1 exec unshare -m --propagation private bash "$0"
    mount -t tmpfs shm /dev/shm
    start_display
    unset ALSOFT_DRIVERS
    export PULSE_SERVER=unix:$PWD/nowhere PULSE_COOKIE=$PWD/cookie
    files=/dev/shm/jack_db-$(id -u)
    export ASAN_OPTIONS=detect_leaks=0  # The sanitizers' leak check cannot run under a tracer.
    set -m
    strace -f -qq -o /dev/null --seccomp-bpf -e trace=openat -P $files/__db.001 -e inject=openat:delay_exit=$HOLD:when=1 \
      "$BOATS" --data-dir data --size 320x240 --analytics-host 127.0.0.1:9 2>errors & tracer=$!
    for i in $(seq 1000); do [ -e $files/__db.001 ] && break; sleep 0.01; done
    game=$(pgrep -P $tracer)
    if [ $END = display ]; then kill $server; else kill -TERM $game; fi
    game=$tracer; await_end
    ls $files | grep -q . && echo "made"
    find $files -type f -empty -printf 'left empty: %f\n')sh";

// A quit, and a lost display, which ends the game at once without closing the speakers.
TEST(SoundServer, AnEndLetsTheSoundLibraryFinishItsSharedFiles) {
  if (getuid() != 0 || !HasXvfb() || !Has("strace") || !Has("unshare")) {
    GTEST_SKIP() << "needs root, for a /dev/shm of its own, and Xvfb and strace";
  }
  for (const auto& [end, status] : {std::pair{"quit", "status 0"}, {"display", "status 1"}}) {
    // Microseconds: an opening that takes half the time that the end gives it, and a short one.
    for (const char* hold : {"150000", "20000"}) {
      const engine::ScratchFolder folder;
      setenv("END", end, 1);
      setenv("HOLD", hold, 1);
      const std::string output = Script(kQuitWhileTheFilesAreMade, folder.Path());
      const std::string what = std::string(end) + ", " + hold + ": " + output;
      EXPECT_THAT(output, HasSubstr(status + std::string("\nmade"))) << what;
      EXPECT_THAT(output, testing::Not(HasSubstr("left empty"))) << what;
      if (end == std::string("quit")) EXPECT_TRUE(QuitWasRecorded(folder.Path() / "data")) << what;
    }
  }
}

}  // namespace
}  // namespace boats
