/*
 * Passes events on to VornaAnalytics, and drops them without notice when there is no manager or
 * client or when the manager's enableAnalytics is off.
 */
#include "analytics/analytics_manager.h"

#include "analytics/vorna_analytics.h"

namespace boats {

void AnalyticsManager::Send(const std::string& eventName, const EventParams& eventParams) {
  if (Instance) Instance->SendEvent(eventName, eventParams);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParams& eventParams) {
  if (enableAnalytics && VornaAnalytics::Instance) VornaAnalytics::Instance->SendEvent(eventName, eventParams);
}

}  // namespace boats
