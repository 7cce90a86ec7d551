#pragma once

#include "shell/touch/touch_system.h"
#include "shell/touch/touch_target_dispatcher.h"

namespace boats {

// Both routes of world touch, once in each scene that has things to drag or tap.
inline void AddWorldTouch() {
  const Object touch = Object::Create("WorldTouch");
  touch.Add<TouchSystem>();
  touch.Add<TouchTargetDispatcher>();
}

}  // namespace boats
