#include "engine/input/input.h"

#include <optional>
#include <utility>

#include "engine/input/late_taps.h"

namespace engine::Input {
namespace {

struct State {
  std::function<Clock::time_point()> now = Clock::now;
  std::optional<Clock::time_point> lastFrame;
  std::deque<Report> reports;
  std::vector<Touch> touches;
  std::vector<std::int64_t> sources;  // Of each touch.
  int pointerFinger = -1;
  Vec2 pointerPosition;
  bool backReported = false;
  bool backPressed = false;
  bool multiTouch = true;
} state;

Touch* TouchFrom(std::int64_t source) {
  const auto found = std::ranges::find(state.sources, source);
  return found == state.sources.end() ? nullptr : &state.touches[found - state.sources.begin()];
}

const Touch* TouchWithId(int fingerId) {
  const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

void AgeTouches() {
  for (int i = TouchCount() - 1; i >= 0; --i) {
    Touch& touch = state.touches[i];
    if (touch.IsOver()) {
      if (touch.fingerId == state.pointerFinger) state.pointerFinger = -1;
      state.touches.erase(state.touches.begin() + i);
      state.sources.erase(state.sources.begin() + i);
    } else {
      touch.phase = TouchPhase::Stationary;
    }
  }
}

// These return false for a report that must wait for the next frame.
bool Begin(const Report& report) {
  if (const Touch* earlier = TouchFrom(report.source)) return !earlier->IsOver();
  if (!state.multiTouch && !state.touches.empty()) return !state.touches.front().IsOver();
  int fingerId = 0;
  while (TouchWithId(fingerId)) ++fingerId;
  if (std::ranges::all_of(state.touches, &Touch::IsOver) && state.pointerFinger >= 0) return false;
  if (state.touches.empty()) state.pointerFinger = fingerId;
  state.touches.push_back({.fingerId = fingerId, .position = report.position});
  state.sources.push_back(report.source);
  return true;
}

bool MoveOrEnd(const Report& report) {
  Touch* touch = TouchFrom(report.source);
  if (!touch || touch->IsOver()) return true;
  if (touch->phase == TouchPhase::Began) return false;
  if (report.position != touch->position) touch->phase = TouchPhase::Moved;
  if (report.kind == Report::Kind::Up) touch->phase = TouchPhase::Ended;
  touch->position = report.position;
  return true;
}

bool CancelAll() {
  if (std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0) return false;
  for (Touch& touch : state.touches) {
    if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
  }
  return true;
}

bool Apply(const Report& report) {
  if (report.kind == Report::Kind::Down) return Begin(report);
  return report.kind == Report::Kind::AllLost ? CancelAll() : MoveOrEnd(report);
}

const Touch* Pointer() { return TouchWithId(state.pointerFinger); }

// A Down that shows in this frame is answered at its end, and its Up at the end of the next; one that waits behind
// another finger's Up shows a frame later. Each frame is taken to be as long as the last one.
LatestDowns LatestDownsInTime(Clock::time_point frameStart) {
  const Clock::duration longest = kLongestWait;
  const Clock::time_point lastFrame = std::exchange(state.lastFrame, frameStart).value_or(frameStart);
  const Clock::duration frame = std::min(frameStart - lastFrame, longest / 3);
  return {.first = frameStart - longest + 2 * frame, .behind = frameStart - longest + 3 * frame};
}

// The window finds at once all that came since the last frame began, however long that frame was, so a report is
// taken to have come at its start.
void Queue(Report::Kind kind, std::int64_t source, Vec2 position) {
  state.reports.push_back({kind, source, position, state.lastFrame.value_or(state.now())});
}

}  // namespace

const std::vector<Touch>& Touches() { return state.touches; }
Vec2 PointerPosition() { return state.pointerPosition; }
bool PointerDown() { return Pointer() && Pointer()->phase == TouchPhase::Began; }
bool PointerHeld() { return Pointer() && !Pointer()->IsOver(); }
bool PointerUp() { return Pointer() && Pointer()->IsOver(); }
bool BackPressed() { return state.backPressed; }
bool MultiTouchEnabled() { return state.multiTouch; }
void SetMultiTouchEnabled(bool enabled) { state.multiTouch = enabled; }

void ReportFingerDown(std::int64_t source, Vec2 position) { Queue(Report::Kind::Down, source, position); }
void ReportFingerMove(std::int64_t source, Vec2 position) { Queue(Report::Kind::Move, source, position); }
void ReportFingerUp(std::int64_t source, Vec2 position) { Queue(Report::Kind::Up, source, position); }
void ReportAllFingersLost() { Queue(Report::Kind::AllLost, 0, {}); }
void ReportBackKey() { state.backReported = true; }

void BeginFrame() {
  state.backPressed = std::exchange(state.backReported, false);
  AgeTouches();
  DropLateTaps(state.reports, state.sources, LatestDownsInTime(state.now()));
  while (!state.reports.empty() && Apply(state.reports.front())) state.reports.pop_front();
  if (const Touch* pointer = Pointer()) state.pointerPosition = pointer->position;
}

void Reset() { state = {}; }
void UseClock(std::function<Clock::time_point()> now) { state.now = std::move(now); }

}  // namespace engine::Input
