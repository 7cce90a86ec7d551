#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  // The lowest number that was free when the finger came down.
  int fingerId = 0;
  // Pixels from the screen's bottom left corner.
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
  float radius = 1;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// What the fingers do in this frame. The mouse is a finger. Every finger is seen in Began for one frame and in Ended or
// Canceled for a later one, however short its tap. So a tap takes two frames, and taps that come faster than that
// wait; but none waits for long: see kLongestWait.
namespace Input {

using Clock = std::chrono::steady_clock;

// No touch is shown later than this after it came, while frames come steadily at 12 a second or more. At a frame's
// start, a tap that still waits whole (its Down, its moves and its Up) is dropped when it could no longer be shown in
// time, oldest first, so a burst of taps costs a child no more than this wait. A Down and its Up go together, so no
// finger sticks, and a finger that is shown keeps all its reports, so a drag ends where it ended.
constexpr std::chrono::milliseconds kLongestWait{250};

const std::vector<Touch>& Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }

// The pointer follows the first finger, and stays where that one left.
Vec2 PointerPosition();
bool PointerDown();
bool PointerHeld();
bool PointerUp();

bool BackPressed();

// While it is off, a finger that comes down beside another is ignored until it lifts.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// For the window and the test Player: what they report shows from the next frame on. `source` tells fingers apart.
void ReportFingerDown(std::int64_t source, Vec2 position);
void ReportFingerMove(std::int64_t source, Vec2 position);
void ReportFingerUp(std::int64_t source, Vec2 position);
void ReportAllFingersLost();
void ReportBackKey();

// For the frame loop.
void BeginFrame();
void Reset();

// What reports and frames are timed by: the steady clock, or a test's own until the next Reset.
void UseClock(std::function<Clock::time_point()> now);

}  // namespace Input
}  // namespace engine
