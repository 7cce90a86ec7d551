/*
 * Maps screen places to world colliders and tells taps from drags by time and distance.
 */
#include "shell/touch/world_touch.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace boats {

Vec2 ScreenToWorld(Vec2 screen) { return Camera::Main()->ScreenToWorld(screen); }

std::vector<Physics::Hit> HitsUnder(Vec2 screen, LayerMask mask) {
  if (!Camera::Main()) return {};
  return Physics::PickAll(ScreenToWorld(screen), mask);
}

bool IsClick(float startTime, Vec2 start, Vec2 latest) {
  // On a screen 1080 pixels high a slip of 107 still clicks and one of 109 does not.
  constexpr float kSlipInScreenHeights = 0.1f;
  return Time::Now() - startTime < ClickDelayMax && Distance(start, latest) < kSlipInScreenHeights * Screen::Height();
}

}  // namespace boats
