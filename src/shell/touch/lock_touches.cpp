/*
 * Finds the scene's event system once, widens its drag threshold to suit the screen, and turns it
 * on or off.
 */
#include "shell/touch/lock_touches.h"

#include "engine/platform/device.h"

namespace boats {
namespace {

constexpr float kThresholdDpi = 120;

}  // namespace

Handle<EventSystem> LockTouches::GetEventSystem() {
  if (eventSystem) return eventSystem;
  eventSystem = EventSystem::Current();
  if (eventSystem) {
    int& threshold = eventSystem->pixelDragThreshold;
    // At 240 dpi a threshold of 10 becomes 20; at 96 dpi it stays 10.
    threshold = std::max(threshold, static_cast<int>(Device::ScreenDpi() * threshold / kThresholdDpi));
  }
  return eventSystem;
}

void LockTouches::Lock() {
  if (GetEventSystem()) eventSystem->SetEnabled(false);
}

void LockTouches::Unlock() {
  if (eventSystem) eventSystem->SetEnabled(true);
}

}  // namespace boats
