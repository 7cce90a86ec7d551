/*
 * Times the start, the ride and the garage of a whole session of play and prints one "name value"
 * line for each figure. StartRatio runs other programs and reads their first-picture times from a
 * pipe; FirstPicture is the game's end of that pipe. Bench then plays roads with one Player, whose
 * afterFrame hook lets Meter measure and draw each frame. Meter gathers the ride's figures, and
 * Bench decides which roads are timed and where the late stretch is sampled. A run that logged an
 * error prints its figures all the same but ends with a failure status.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "commands.h"
#include "content/game.h"
#include "engine/core/assets.h"
#include "engine/core/work_time.h"
#include "engine/render/graphics.h"
#include "shell/scenes/scene_transition.h"
#include "support/garage_steps.h"
#include "support/log_watch.h"
#include "support/ride_steps.h"

namespace boats::playtest {
namespace {

using Clock = std::chrono::steady_clock;

// The stretch of a road, in the boat's x, whose frames are compared from road to road.
constexpr float kLateFrom = 600, kLateTo = 900;

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * (values.size() - 1)));
}

// "VmRSS:" is the resident memory and "VmHWM:" its peak.
double MemoryMib(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  // A field that is not found leaves the stream failed, and the result is then 0.
  double kib = 0;
  status >> kib;
  return kib / 1024;
}

// Each program writes the steady clock's count when its first picture is painted; what follows, the way down, is not
// part of the start.
double MsToFirstPicture(const std::string& program, std::vector<std::string> arguments = {}) {
  const std::string path = AssetsFolder().parent_path() / program;
  arguments.insert(arguments.begin(), path);
  std::vector<char*> pointers;
  // The pointers lead into the strings themselves, so `arguments` must not change from here until
  // the spawn. The list has to end with a null.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  // Taken before the spawn, so that making the process and loading the program count as part of
  // the start.
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, pointers.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The child now holds the only write end. Were this one left open, the read loop below would
  // never see the end of the pipe.
  close(pipeEnds[1]);
  std::string said;
  char buffer[64];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
  close(pipeEnds[0]);
  // Stays -1 when the spawn failed, so that one test below covers a failed spawn, a failed program
  // and a silent one.
  int status = -1;
  if (spawned) waitpid(child, &status, 0);
  if (status != 0 || said.empty()) throw std::runtime_error("cannot run " + path);
  // The text is a raw tick count, so both programs must write the same clock in the same unit. The
  // steady clock serves because its count is shared by all processes of one machine.
  const Clock::time_point picture{Clock::duration(std::stoll(said))};
  return Milliseconds(picture - start).count();
}

// The two programs take turns, which spreads a change in the machine's load over both lists. The
// medians are divided: 300 ms against 200 ms gives 1.5.
double StartRatio() {
  std::vector<double> game, empty;
  for (int i = 0; i < 7; ++i) {
    // Each start is a first one. Making and clearing the folder is not part of it.
    const ScratchFolder data;
    game.push_back(MsToFirstPicture("playtest", {"first-picture", "--data-dir", data.Path()}));
    empty.push_back(MsToFirstPicture("empty_window"));
  }
  return Percentile(game, 0.5) / Percentile(empty, 0.5);
}

// Watches every frame of the Player's.
class Meter {
 public:
  // The hook keeps `this`, so the Meter must stay where it is, and the Player may play no frame
  // after it is gone.
  explicit Meter(Player& player) {
    player.afterFrame = [this] { Measure(); };
  }

  // Only frames that are really drawn are timed, since the driver leaves the caches cold. The others are rehearsed.
  bool timing = true;
  std::vector<double> rideMs;
  std::vector<double> lateMs;
  int drawCalls = 0;
  float overdraw = 0;
  double longestSwitchSeconds = 0;

 private:
  // The step is the work done since the last Measure ended, which is the game's own part of the
  // frame. Resetting _frameStart last keeps the drawing and the bookkeeping out of the next step.
  // Rehearsed frames still count towards drawCalls and overdraw.
  void Measure() {
    const Milliseconds step = WorkTime() - _frameStart;
    timing ? Graphics::DrawFrame() : Graphics::RehearseFrame();
    if (timing) RecordTimes(step.count() + Graphics::Stats().buildMs, (WorkTime() - _frameStart).count());
    drawCalls = std::max(drawCalls, Graphics::Stats().drawCalls);
    overdraw = std::max(overdraw, Graphics::Overdraw());
    _frameStart = WorkTime();
  }

  void RecordTimes(double ownMs, double wholeMs) {
    const bool inRide = Scenes::ActiveName() == ConstantsBoat::boatScene;
    if (SceneTransition::IsSwitching()) {
      // A quick frame counts for at least its full length of game time, and a slow one for what it
      // took: 40 ms adds 0.04 s.
      _switchSeconds += std::max<double>(wholeMs / 1000, Time::kFrame);
      // The sum runs from the switch's first frame, in whichever scene that was, but is kept only
      // once the ride is active.
      if (inRide) longestSwitchSeconds = std::max(longestSwitchSeconds, _switchSeconds);
      return;
    }
    _switchSeconds = 0;
    if (!inRide) return;
    rideMs.push_back(ownMs);
    if (BoatPosition().x > kLateFrom && BoatPosition().x < kLateTo) lateMs.push_back(ownMs);
  }

  Milliseconds _frameStart = WorkTime();
  double _switchSeconds = 0;
};

void Print(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

}  // namespace

// Needs at least two roads, since the ratios divide the last road's figure by the second's. With
// 10 roads, 1, 2 and 10 are timed and 3 to 9 rehearsed. With 2 there is a single sample, and both
// ratios are 1.
int Bench(const AppConfig& config, int roads) {
  const LogWatch log;
  Print("start_ratio", StartRatio());

  Player player(config);
  Meter meter(player);
  ReachRide(player);
  std::vector<double> lateCosts, lateMemories;
  for (int road = 1; road <= roads; ++road) {
    meter.timing = road <= 2 || road == roads;
    // The late times are one road's own, while rideMs goes on growing over all timed roads.
    meter.lateMs.clear();
    AwaitLaunch(player);
    SailTo(player, kLateTo, Steering::Drag);
    if (road == 2 || road == roads) {
      lateCosts.push_back(Percentile(meter.lateMs, 0.5));
      lateMemories.push_back(MemoryMib("VmRSS:"));
    }
    SailToFinish(player, Steering::Drag);
    AwaitNextRoad(player);
  }

  meter.timing = false;
  AwaitLaunch(player);
  SailToGarage(player);
  Print("stroke_ms", MeasureStrokeMs(player));
  Print("frame_p50_ms", Percentile(meter.rideMs, 0.5));
  Print("frame_p99_ms", Percentile(meter.rideMs, 0.99));
  Print("draw_calls", meter.drawCalls);
  Print("overdraw", meter.overdraw);
  Print("road_cost_ratio", lateCosts.back() / lateCosts.front());
  Print("memory_ratio", lateMemories.back() / lateMemories.front());
  Print("peak_mib", MemoryMib("VmHWM:"));
  Print("switch_s", meter.longestSwitchSeconds);
  return log.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int FirstPicture(AppConfig config) {
  // Both variables must be set before the App is made, as the libraries read them when they open
  // the display and the sound.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  App& app = *new App(WithGame(config));
  // Frames come at the pace of the real game's, which may wait for the next one.
  while (Scenes::ActiveName() != ConstantsBoat::mainMenuScene) app.PlayFrame();
  // The yardstick waits for its picture too; the window without a display would not.
  Graphics::AwaitPainting();
  fmt::print("{}\n", Clock::now().time_since_epoch().count());
  // _Exit does not flush, so without this the count could stay in the buffer and the reader would
  // find the pipe empty. _Exit also skips the App's destruction.
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace boats::playtest
