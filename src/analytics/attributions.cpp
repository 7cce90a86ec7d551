#include "analytics/attributions.h"

#include <fmt/format.h>

#include "analytics/vorna_analytics.h"
#include "common/ndebug.h"
#include "persistence/json.h"
#include "persistence/user_preferences.h"

namespace boats {
namespace {

// A flag reads "True" or "False" and a number as its digits, as they would in any other text; only lists and tables,
// which have no plainer form, keep their JSON.
std::string AsText(const Value& value) {
  if (const bool* flag = value.If<bool>()) return *flag ? "True" : "False";
  if (const double* number = value.If<double>()) return fmt::to_string(*number);
  return ToText(value);
}

}  // namespace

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
    for (const TableEntry& entry : value) client->SendEvent(ToText(entry.key), {{"value", AsText(entry.value)}});
  }
  UserPreferences::Instance()->SetIsSendAttributions(true);
}

}  // namespace boats
