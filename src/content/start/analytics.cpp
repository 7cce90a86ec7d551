/*
 * Hangs analytics, preferences and attributions under the global managers, each on its own child
 * object.
 */
#include "content/start/analytics.h"

#include "analytics/analytics_manager.h"
#include "analytics/attributions.h"
#include "analytics/vorna_analytics.h"
#include "common/settings.h"
#include "persistence/user_preferences.h"

namespace boats {

void AddAnalyticsAndPreferences(Object managers) {
  const std::string& host = Settings::Current().analyticsHost;
  const Object analytics = managers.AddChild("Analytics");
  // An empty host switches off the manager and the client alike, but both components are still
  // added, so they can be found either way.
  analytics.Add<AnalyticsManager>()->enableAnalytics = !host.empty();
  const auto client = analytics.Add<VornaAnalytics>();
  client->enableAnalytics = !host.empty();
  client->host = host;

  managers.AddChild("UserPreferences").Add<UserPreferences>();
  managers.AddChild(Attributions::kObjectName).Add<Attributions>();
}

}  // namespace boats
