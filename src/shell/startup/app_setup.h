/*
 * Applies settings for the whole run as the app comes up: analytics off, frame rate, a screen that
 * stays awake, and an event that marks the start.
 */
#pragma once

#include "common/prelude.h"
#include "engine/platform/platform.h"

namespace boats {

struct EngineAnalyticsDisabler {
  // Once, before the first scene loads.
  static void OnRuntimeMethodBeforeSceneLoad() {
    UsageAnalytics::enabled = false;
    UsageAnalytics::deviceStatsEnabled = false;
    UsageAnalytics::initializeOnStartup = false;
    UsageAnalytics::limitUserTracking = true;
    UsageAnalytics::performanceReportingEnabled = false;
    UsageAnalytics::collecting = false;
  }
};

class TargetFPS : public Component {
 public:
  int targetFPS = 60;

  // Read once, so a later change of targetFPS has no effect by itself.
  void OnFirstFrame() override { Platform::targetFrameRate = targetFPS; }
};

class ScreenSleepBlocker : public Component {
 public:
  void OnCreate() override { Platform::SetSleepTimeout(Platform::kNeverSleep); }
};

class StartEventDispatcher : public Component {
 public:
  // Raised on the first frame; listeners have to be added before that.
  Event<> _started;

  void OnFirstFrame() override { _started.Raise(); }
};

}  // namespace boats
