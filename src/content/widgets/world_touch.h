#pragma once

#include "shell/touch/touch_system.h"
#include "shell/touch/touch_target_dispatcher.h"

namespace boats {

// A good eighth of the ride's view, in world units.
inline constexpr float kSmallestTarget = 1.8f;

// The box, grown where need be so that it suits a small finger on a thing of that scale.
inline Rect FingerSized(Rect box, float scale = 1) {
  return Rect::Around(box.Center(), glm::max(box.Size(), kSmallestTarget / std::abs(scale)));
}

// Both routes of world touch, once in each scene that has things to drag or tap.
inline void AddWorldTouch() {
  const Object touch = Object::Create("WorldTouch");
  touch.Add<TouchSystem>();
  touch.Add<TouchTargetDispatcher>();
}

}  // namespace boats
