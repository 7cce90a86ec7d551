#include "analytics/attributions.h"

#include "analytics/vorna_analytics.h"
#include "common/ndebug.h"
#include "persistence/json.h"
#include "persistence/user_preferences.h"

namespace boats {

void Attributions::OnCreate() { object.KeepAcrossLoads(); }

void Attributions::GiveAttributions(const std::string& attributions) {
  NDebug::Log("Attribution Receive: " + attributions);
  if (attributions.find("error") != std::string::npos) {
    Log::Error("error");
    return;
  }
  const Table groups = FromJson(attributions).Or(Table());
  for (const TableEntry& group : groups) {
    if (const Table* values = group.value.If<Table>()) DecodeValue(*values);
  }
}

void Attributions::DecodeValue(const Table& value) {
  if (const auto client = VornaAnalytics::Instance) {
    for (const TableEntry& entry : value) client->SendEvent(ToText(entry.key), {{"value", ToText(entry.value)}});
  }
  UserPreferences::Instance()->SetIsSendAttributions(true);
}

}  // namespace boats
