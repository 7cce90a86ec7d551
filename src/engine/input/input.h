#pragma once

#include <cstdint>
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
// Canceled for a later one, however short its tap.
namespace Input {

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

}  // namespace Input
}  // namespace engine
