#pragma once

#include "analytics/event_params.h"
#include "common/prelude.h"

namespace boats {

// The way in for every analytics event.
class AnalyticsManager : public Component {
 public:
  static inline Handle<AnalyticsManager> Instance;

  // Sends through the manager; without one the event is dropped.
  static void Send(const std::string& eventName, const EventParams& eventParams = {});
  static bool IsOn() { return Instance && Instance->enableAnalytics; }

  bool enableAnalytics = false;

  void SendEvent(const std::string& eventName, const EventParams& eventParams = {});
  void SendEventAppMetrica(const std::string& eventName, const EventParams& eventParams = {}) {
    SendEvent(eventName, eventParams);
  }

  void OnCreate() override { Instance = this; }
};

}  // namespace boats
