/*
 * Plays the game at random for a set number of frames, starting it again whenever it quits. Monkey
 * runs each GameRun in a child process, and a diary file carries the frames and visits back, since
 * nothing the child changes in memory reaches the parent. Within a run, Toddler acts, Turn mixes
 * in the dead-end checks, and Watch looks at every frame, including those played inside the
 * checks. Watch ends a run by throwing through whatever is being played, and Play sorts a plain
 * quit from a failure.
 */
#include <fstream>

#include "commands.h"
#include "common/constants_boat.h"
#include "dead_ends.h"
#include "engine/platform/platform.h"
#include "engine/platform/scratch_folder.h"
#include "ride/road/finish.h"
#include "support/log_watch.h"
#include "toddler.h"

namespace boats::playtest {
namespace {

constexpr int kFramesAMinute = 3600;
constexpr int kFramesBetweenNumberChecks = 60;
constexpr int kFramesBetweenPictures = 1200;

// What the runs of the game tell the process that starts them: a line for each place visited, and the frames played.
struct Diary {
  std::map<std::string, int> visits;
  long frames = 0;

  // A missing file gives an empty diary. Names are read up to the tab, so they may contain spaces.
  static Diary Read(const std::filesystem::path& file) {
    Diary diary;
    std::ifstream lines(file);
    lines >> diary.frames >> std::ws;
    for (std::string place; std::getline(lines, place, '\t');) lines >> diary.visits[place] >> std::ws;
    return diary;
  }

  void Write(const std::filesystem::path& file) const {
    std::ofstream lines(file);
    lines << frames << '\n';
    for (const auto& [place, count] : visits) lines << place << '\t' << count << '\n';
  }
};

// Not a std::exception, so Play's handler for failures does not take a quit for one.
struct Quit {};

// One run of the game, from its start until the time is up or it quits.
class GameRun {
 public:
  GameRun(const AppConfig& config, Diary& diary)
      : _player(config), _toddler(_player, config.seed), _random(~config.seed), _diary(diary) {
    Platform::urlOpener = [](const std::string&) { return true; };
    _player.afterFrame = [this] { Watch(); };
  }

  bool Play(long frames, const std::filesystem::path& lastPicture) {
    try {
      _player.ReachMainMenu();
      while (_diary.frames < frames) Turn();
      // The time is up, but the state it was left in must still be playable.
      CheckBoatCanMove(_player);
      CheckWayToMainMenu(_player);
    } catch (const Quit&) {
      ++_diary.visits["quit"];
    } catch (const std::exception& failure) {
      // Logging the failure is what turns the result below to false, and it records the place and
      // the minute.
      Log::Error("{} (in {} at minute {:.2f})", failure.what(), _place,
                 static_cast<double>(_diary.frames) / kFramesAMinute);
      if (!lastPicture.empty()) _player.SavePicture(lastPicture);
    }
    return _log.Errors().empty();
  }

 private:
  void Turn() {
    _toddler.Act();
    // One draw is split into bands: 2% check the boat, 0.15% the way to the menu, and 9.85% the
    // open island. A luck of 0.05 does nothing when no island is open.
    const float luck = _random.Value();
    if (luck < 0.02f) {
      CheckBoatCanMove(_player);
    } else if (luck < 0.0215f) {
      CheckWayToMainMenu(_player);
    } else if (luck < 0.12f && Island::opened) {
      CheckIslandCanBePlayed(_player);
    }
  }

  void Watch() {
    ++_diary.frames;
    const bool finished = Finish::isFinish && Scenes::ActiveName() == ConstantsBoat::boatScene;
    const std::string place = finished         ? "finish"
                              : Island::opened ? TemplateNameOf(Island::opened)
                                               : Scenes::ActiveName();
    // Counts arrivals, not frames: menu, ride, ride, menu makes two visits to the menu and one to
    // the ride.
    if (std::exchange(_place, place) != place) ++_diary.visits[place];
    if (_diary.frames % kFramesBetweenNumberChecks == 0) CheckPositionsAreNumbers();
    if (_diary.frames % kFramesBetweenPictures == 0) _player.Look();
    if (!_log.Errors().empty()) throw std::runtime_error(_log.Errors().front());
    if (App::QuitRequested()) throw Quit();
  }

  Player _player;
  Toddler _toddler;
  RandomGenerator _random;
  Diary& _diary;
  const LogWatch _log;
  std::string _place;
};

}  // namespace

int Monkey(AppConfig config, float minutes, const std::filesystem::path& lastPicture) {
  const std::uint64_t seed = config.seed;
  const auto frames = static_cast<long>(minutes * kFramesAMinute);
  const ScratchFolder folder;
  const std::filesystem::path diaryFile = folder.Path() / "diary";
  // Shared by all runs, so a game that starts again finds what the earlier ones left there.
  config.dataFolder = folder.Path() / "data";

  Diary diary;
  bool failed = false;
  // The diary is read back before the condition is tested. A run that dies before writing leaves
  // the previous run's figures in the file.
  for (; diary.frames < frames && !failed; diary = Diary::Read(diaryFile)) {
    // Keeps a restarted run from repeating the last one, yet follows from the first seed: seed 7
    // after 3600 frames becomes 3607.
    config.seed = seed + diary.frames;
    failed = RunApart({[&] {
               const bool survived = GameRun(config, diary).Play(frames, lastPicture);
               diary.Write(diaryFile);
               if (!survived) throw std::runtime_error("the game did not stand up to the monkey");
             }}) > 0;
  }

  fmt::print("seed {} {} after {:.1f} minutes; visits:", seed, failed ? "FAILED" : "passed",
             static_cast<double>(diary.frames) / kFramesAMinute);
  for (const auto& [place, count] : diary.visits) fmt::print(" {} {},", place, count);
  fmt::print("\n");
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace boats::playtest
