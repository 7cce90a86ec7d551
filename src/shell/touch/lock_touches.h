#pragma once

#include "common/prelude.h"
#include "engine/ui/event_system.h"

namespace boats {

// Switches all UI input off and on.
class LockTouches {
 public:
  // The scene's event system, its drag threshold raised for a dense screen. May be none.
  static Handle<EventSystem> GetEventSystem();
  static void Lock();
  static void Unlock();

 private:
  static inline Handle<EventSystem> eventSystem;
};

}  // namespace boats
