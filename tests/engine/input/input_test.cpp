/*
 * Feeds Input with reports of fingers at chosen times and checks the touches that it shows frame
 * by frame. A touch that comes and goes between two frames still has to begin in one and end in
 * another, so bursts make a queue, and the tests hold Input to how long that queue may lag and
 * which taps it may drop. Scripts compare short sequences as text; Storms simulate long ones and
 * check rules on each frame. Each test moves the clock itself, so no real time passes.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Instant = Input::Clock::time_point;

std::string Repeat(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

char PhaseSign(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return '+';
    case TouchPhase::Moved: return '~';
    case TouchPhase::Stationary: return '=';
    case TouchPhase::Ended: return '-';
    case TouchPhase::Canceled: return 'x';
  }
  return '?';
}

// Input keeps its state between tests, so it is reset on both sides. The clock it is given reads a
// member of this fixture and must not outlive it.
class InputTest : public testing::Test {
 protected:
  InputTest() {
    Input::Reset();
    Input::UseClock([this] { return now; });
  }
  ~InputTest() override { Input::Reset(); }

  Instant now;
};

// What came while a scene loaded is all found at the frame after, however long before it came.
TEST_F(InputTest, ShowOnlyTheLastOfTheTapsThatCameInALongFrame) {
  Input::BeginFrame();
  now += 2s;
  // The tap's number is its x, so the set at the end tells which taps were shown.
  for (int tap = 0; tap < 10; ++tap) {
    Input::ReportFingerDown(-1, {static_cast<float>(tap), 0});
    Input::ReportFingerUp(-1, {static_cast<float>(tap), 0});
  }
  std::set<float> shown;
  for (int frame = 0; frame < 30; ++frame, now += 16ms) {
    Input::BeginFrame();
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase == TouchPhase::Began) shown.insert(touch.position.x);
    }
  }
  EXPECT_EQ(shown, std::set<float>{9});
}

struct Script {
  const char* name;
  std::string reports;  // Da, Ma, Ua: finger a goes down, moves, up. L: all are lost. |: a frame.
  std::string shown;    // Each frame's fingers, with their phase and how often they moved.
  std::chrono::milliseconds frame = 16ms;
  bool multiTouch = true;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the fields.
void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

class Scripts : public InputTest, public testing::WithParamInterface<Script> {
 protected:
  // A finger is told by its height, and its moves by how far it went.
  void Report(std::string_view word) {
    // The code of the letter is both the source and the height: "Da" reports source 97 at y 97,
    // which Frame turns back into an a.
    const std::int64_t source = word.size() > 1 ? word[1] : 0;
    if (word[0] == 'D') Input::ReportFingerDown(source, {0, source});
    // Each move goes one further to the right, and the lift stays where the last one ended, so
    // three moves and a lift show as "a-3".
    if (word[0] == 'M') Input::ReportFingerMove(source, {++moves[source], source});
    if (word[0] == 'U') Input::ReportFingerUp(source, {moves[source], source});
    if (word[0] == 'L') Input::ReportAllFingersLost();
  }

  std::string Frame() {
    // The clock moves on after the frame, so reports before the first bar come at the very instant
    // of the first frame.
    Input::BeginFrame();
    now += GetParam().frame;
    std::string shown;
    for (const Touch& touch : Input::Touches()) {
      shown += fmt::format("{}{}", static_cast<char>(touch.position.y), PhaseSign(touch.phase));
      if (touch.position.x != 0) shown += std::to_string(static_cast<int>(touch.position.x));
      shown += ' ';
    }
    return shown + '|';
  }

  std::map<std::int64_t, float> moves;
};

TEST_P(Scripts, ShowEachTouchThatCanShowInTime) {
  Input::SetMultiTouchEnabled(GetParam().multiTouch);
  std::string shown;
  std::istringstream words(GetParam().reports);
  for (std::string word; words >> word;) {
    if (word == "|")
      shown += (shown.empty() ? "" : " ") + Frame();
    else
      Report(word);
  }
  EXPECT_EQ(shown, GetParam().shown);
}

// A tap takes two frames. At 16 ms a frame, eight taps of ABurst fill sixteen frames, and the last
// lift shows after 240 ms, just within the quarter of a second.
INSTANTIATE_TEST_SUITE_P(
    Input, Scripts,
    testing::Values(Script{"ALoneTap", "Da Ua | | |", "a+ | a- | |"},
                    Script{"TwoTapsInTime", "Da Ua Da Ua | | | | |", "a+ | a- | a+ | a- | |"},
                    Script{"ADragEndsWhereItEnded", "Da Ma Ma | Ma Ua | |", "a+ | a-3 | |"},
                    // 20 taps at once: those that can still show in a quarter of a second, then the last.
                    Script{"ABurst", Repeat("Da Ua ", 20) + Repeat("| ", 17), Repeat("a+ | a- | ", 8) + "|"},
                    Script{"ABurstOnSlowFrames", Repeat("Da Ua ", 20) + "| | | | |", "a+ | a- | a+ | a- | |", 100ms},
                    Script{"AFingerHeldWhileAnotherStorms", "Dh | " + Repeat("Da Ua ", 20) + "Mh Uh | | | |",
                           "h+ | h-1 | | | |", 100ms},
                    Script{"ADownThatWaitsForItsUp", Repeat("Da Ua ", 20) + "Db | | | | | Ub | |",
                           "a+ | a- | b+ | b= | b= | b- | |", 100ms},
                    Script{"FocusLostInABurst",
                           "Dh | " + Repeat("Da Ua ", 10) + "Db L " + Repeat("Da Ua ", 10) + "| | | |",
                           "h+ | hx | a+ | a- | |", 100ms},
                    // A tap, and another finger that comes down behind it and stays, on a slow machine.
                    Script{"ATapAndAFingerThatStays", "| Da Ua Db | | | Ub | |", "| a+ | a- | b+ | b- | |", 77ms},
                    Script{"TheMouseAndAFinger", Repeat("Dm Um Da Ua ", 10) + "| | | |", "m+ | m- | a+ | a- |", 100ms},
                    Script{"OneFingerAtATime", "Dh | " + Repeat("Da Ua ", 20) + "Uh | | Da Ua | |",
                           "h+ | h- | | a+ | a- |", 100ms, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Storm {
  const char* name;
  std::chrono::microseconds frame;
  std::chrono::microseconds tapEvery;
  int taps;
  std::vector<std::int64_t> fingers;  // Tapping in turn; the mouse is -1.
  bool multiTouch = true;
  bool held = false;  // Another finger drags all through the storm.
  bool lostHalfway = false;
};

void PrintTo(const Storm& storm, std::ostream* out) { *out << storm.name; }

// A source that none of the storms taps with.
constexpr std::int64_t kHeld = 100;
constexpr auto kMoveEvery = 30ms;

// Each report is told by where it came, which is also its number.
class Storms : public InputTest, public testing::WithParamInterface<Storm> {
 protected:
  // The x of a report is its index in came, so a touch that is shown leads back to the time of its
  // report: x 2 is the third report, at came[2]. The index has to be read before the time is
  // added.
  void Report(void (*report)(std::int64_t, Vec2), std::int64_t source) {
    report(source, {static_cast<float>(came.size()), 0});
    came.push_back(now);
  }

  void Play() {
    const Storm& storm = GetParam();
    if (storm.held) Report(Input::ReportFingerDown, kHeld);
    // The loop runs a second longer than the taps, so that all that still waits can be shown and
    // the fingers can lift.
    const Instant end = now + storm.tapEvery * storm.taps;
    Instant tap = now, move = now + kMoveEvery, frame = now;
    for (int taps = 0; now < end + 1s;) {
      // Jumps to whatever comes next. At equal times the frame goes first, so a tap at that same
      // instant is found only by the frame after.
      now = std::min({tap, move, frame});
      if (now == frame) {
        Frame();
        frame += storm.frame;
      }
      if (now == tap) {
        Tap(storm.fingers[taps % storm.fingers.size()]);
        if (++taps == storm.taps / 2 && storm.lostHalfway) Lose();
        // After the last tap the time is out of reach, so the minimum no longer picks it.
        tap = taps < storm.taps ? tap + storm.tapEvery : Instant::max();
      }
      if (now == move) {
        // The held finger lifts at the last move before the end: with 300 taps every 2 ms the end
        // is at 600 ms and the lift at 570. Later moves report nothing.
        if (storm.held && now < end)
          Report(now + kMoveEvery < end ? Input::ReportFingerMove : Input::ReportFingerUp, kHeld);
        move += kMoveEvery;
      }
    }
  }

  void Tap(std::int64_t finger) {
    // Taken before the report is added, so it is the number of the tap's finger going down, the
    // same that Frame puts into began.
    lastTap = came.size();
    taps.insert(lastTap);
    Report(Input::ReportFingerDown, finger);
    Report(Input::ReportFingerUp, finger);
  }

  void Lose() {
    Input::ReportAllFingersLost();
    lostAt = now;
  }

  void Frame() {
    Input::BeginFrame();
    std::map<int, TouchPhase> phases;
    for (const Touch& touch : Input::Touches()) {
      phases[touch.fingerId] = touch.phase;
      const auto was = lastPhases.find(touch.fingerId);
      // Holds both ways: a finger that is new, or was ended or cancelled in the frame before, must
      // begin, and one that was still down must not begin again.
      EXPECT_EQ(was == lastPhases.end() || was->second == TouchPhase::Ended || was->second == TouchPhase::Canceled,
                touch.phase == TouchPhase::Began);
      const auto report = static_cast<std::size_t>(touch.position.x);
      if (touch.phase == TouchPhase::Began) began.insert(report);
      // A cancelled touch still carries the place of an earlier report, so its wait is counted
      // from the loss instead.
      const Instant reported = touch.phase == TouchPhase::Canceled ? lostAt : came.at(report);
      // A finger that rests may show an old report for as long as it likes.
      if (touch.phase != TouchPhase::Stationary) {
        EXPECT_LE(now - reported, Input::kLongestWait) << "report " << report;
      }
    }
    // A finger may be missing from a frame only if the one before showed its end.
    for (const auto& [finger, phase] : lastPhases) {
      if (!phases.contains(finger)) {
        EXPECT_TRUE(phase == TouchPhase::Ended || phase == TouchPhase::Canceled);
      }
    }
    lastPhases = std::move(phases);
  }

  std::vector<Instant> came;
  std::size_t lastTap = 0;
  std::set<std::size_t> taps;
  Instant lostAt;
  std::set<std::size_t> began;
  std::map<int, TouchPhase> lastPhases;
};

TEST_P(Storms, ShowNoTouchLaterThanTheLongestWaitAndLeaveNoFingerDown) {
  Input::SetMultiTouchEnabled(GetParam().multiTouch);
  Play();
  EXPECT_EQ(Input::TouchCount(), 0);
  // With one finger at a time, a held one can rightly keep the last tap from showing.
  if (!GetParam().held || GetParam().multiTouch) {
    EXPECT_TRUE(began.contains(lastTap)) << "the last tap was not shown";
  }
  // A tap takes two frames, and may be found a frame after it came.
  if (GetParam().tapEvery >= 3 * GetParam().frame) {
    // Among these storms only SlowFramesBesideADrag comes here, with 300 ms between taps against
    // three frames of 80. ASlowMachineAtAChildsPace has 111 ms against 231.
    std::vector<std::size_t> unseen;
    std::ranges::set_difference(taps, began, std::back_inserter(unseen));
    EXPECT_TRUE(unseen.empty()) << "taps that came no faster than the frames can show them were dropped, the first "
                                << (unseen.empty() ? 0 : unseen.front());
  }
}

INSTANTIATE_TEST_SUITE_P(Input, Storms,
                         testing::Values(Storm{"ThreeHundredClicks", 16667us, 1333us, 300, {-1}},
                                         Storm{"TwoThousandClicks", 16667us, 1333us, 2000, {-1}},
                                         Storm{"ASlowMachineAtAChildsPace", 77ms, 111ms, 100, {-1}},
                                         Storm{"SeveralFingersAtOnce", 16667us, 2ms, 300, {3, 4, 5}},
                                         Storm{"AFingerHeldWhileOthersStorm", 16667us, 2ms, 300, {3, 4}, true, true},
                                         Storm{"FocusLostInTheMiddle", 16667us, 2ms, 300, {3, 4}, true, true, true},
                                         Storm{"TheMouseAndAFinger", 16667us, 1333us, 300, {-1, 3}},
                                         Storm{
                                             "OneFingerAtATimeBesideAHeldOne", 16667us, 2ms, 300, {-1, 3}, false, true},
                                         // Each tap can show in time, beside a finger that moves all along.
                                         Storm{"SlowFramesBesideADrag", 80ms, 300ms, 20, {3}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
