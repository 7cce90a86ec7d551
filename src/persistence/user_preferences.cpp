// The properties that are more than a key. Sessions and versions are in user_sessions.cpp, events in user_events.cpp.
#include "persistence/user_preferences.h"

#include "analytics/analytics_manager.h"
#include "common/misc.h"
#include "engine/text/localization.h"
#include "persistence/json.h"

namespace boats {

Prefs::Data& UserPreferences::prefs() {
  // Opened on first use and then kept. Loading it anew for each call would give separate tables
  // that overwrite each other's saves.
  if (!_prefs) _prefs = Prefs::Load("user-prefs", false);
  return *_prefs;
}

// A missing key gives an empty list, and so does an array whose element type is not text, whatever
// its items hold.
std::vector<std::string> UserPreferences::StoredTexts(const std::string& key) {
  const ValueArray array = prefs().Get(key, ValueArray());
  if (array.element != ElementType{ValueType::Text}) return {};
  std::vector<std::string> texts;
  for (const Value& item : array.items) texts.push_back(ToText(item));
  return texts;
}

// Unlike StoredText, this tells a missing key from a stored empty text. A value of another type
// counts as missing and does not throw.
std::optional<std::string> UserPreferences::UserKey() {
  const std::string* key = prefs()["user_key"].If<std::string>();
  return key ? std::optional(*key) : std::nullopt;
}

void UserPreferences::SetServerSyncTime(std::int64_t value) {
  // Put only marks the store dirty; the Set after it writes both times in one save. In the
  // opposite order the device time would wait for a later save.
  prefs().Put("device_sync_time", Narrowest(UnixTimeNow()));
  prefs().Set("server_time", Narrowest(value));
}

std::string UserPreferences::Language() { return Localization::LanguageCode(); }

void UserPreferences::SetLanguage(const std::string& code) {
  // An unknown code leaves the language as it is, but the listeners are still called.
  if (Localization::HasLanguage(code)) Localization::SetLanguage(code);
  onLanguageChange.Raise();
}

void UserPreferences::SetUserOptionalProperty_Keys(const std::vector<std::string>& keys) {
  prefs().Set("UserOptionalProperty_Keys", ValueArray::OfTexts(keys));
}

std::vector<Value> UserPreferences::UserOptionalProperty_Values() {
  return prefs().Get("UserOptionalProperty_Values", ValueArray()).items;
}

void UserPreferences::SetUserOptionalProperty_Values(std::vector<Value> values) {
  prefs().Set("UserOptionalProperty_Values", ValueArray{{}, std::move(values)});
}

// The two arrays are written one after the other, so a kill can leave one longer.
Table UserPreferences::OptionalProperties() {
  const std::vector<std::string> keys = UserOptionalProperty_Keys();
  const std::vector<Value> values = UserOptionalProperty_Values();
  Table properties;
  // Pairs are matched by index, and what has no partner is dropped: three keys and two values give
  // two properties.
  for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) properties.Set(keys[i], values[i]);
  return properties;
}

void UserPreferences::AddOrUpdate_in_UserOptionalProperty(const std::string& key, const Value& value) {
  // The one-entry table selects the overload below, so this does not call itself.
  AddOrUpdate_in_UserOptionalProperty(key, Table{{key, value}});
}

// Reads all pairs, merges the table into them and writes both arrays anew. Stored a=1 and b=2
// merged with b=3 and c=4 become a=1, b=3 and c=4.
void UserPreferences::AddOrUpdate_in_UserOptionalProperty(const std::string&, const Table& table) {
  Table properties = OptionalProperties();
  // Keys are turned into texts because StoredTexts reads back nothing but an array of texts; a key
  // 5 becomes "5".
  for (const auto& [key, value] : table) properties.Set(ToText(key), value);
  std::vector<std::string> keys;
  std::vector<Value> values;
  for (const auto& [key, value] : properties) {
    keys.push_back(ToText(key));
    values.push_back(value);
  }
  // Both lists come from one pass over the table, so equal indexes belong together. Each setter
  // saves by itself, and if only the first is reached, an added key has no value yet and
  // OptionalProperties leaves it out.
  SetUserOptionalProperty_Keys(keys);
  SetUserOptionalProperty_Values(std::move(values));
}

void UserPreferences::AddUserProperty(const std::string& prop, const EventParams& properties) {
  // While analytics is off the properties are dropped, not kept for later.
  if (AnalyticsManager::IsOn()) AddOrUpdate_in_UserOptionalProperty(prop, ToTable(properties));
}

std::int64_t UserPreferences::UnixTime(WallClock::TimePoint date) { return Misc::UnixTime(date); }

std::string UserPreferences::OperationSystemInfo() { return Misc::GetOperationSystemInfo(); }

}  // namespace boats
