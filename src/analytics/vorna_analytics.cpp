/*
 * Records events in a stored queue and posts them to the server in batches. SetEvent joins the
 * cached device properties, the optional properties and the event's parameters into one record
 * under a new GUID. SyncLoop runs SendBatch, which copies records to the batch store, moves their
 * parameters into columns and starts SendDataRequest; on success RemoveSyncedEvents deletes the
 * batch's GUIDs from the queue. Because removal goes by GUID, events recorded during a send stay
 * queued.
 */
#include "analytics/vorna_analytics.h"

#include "analytics/constants_analytic.h"
#include "analytics/country_name.h"
#include "common/misc.h"
#include "common/ndebug.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/guid.h"
#include "engine/platform/platform.h"
#include "persistence/json.h"
#include "persistence/user_preferences.h"

namespace boats {
namespace {

// SendBatch dereferences each batch entry as a table without a check, and relies on this filter in
// GetSyncEvents.
bool IsEventRecord(const Value& value) { return value.If<Table>() && value.If<Table>()->Contains("event"); }

// For "road_progress" with map "Bay", part 50 and index 3, the record gets param_str_0 "Bay",
// param_int_0 50 and index 3, and loses "params".
void MoveParamsToColumns(Table& record) {
  const std::string eventName = ToText(record["event"]);
  const Table params = record["params"].Or(Table());
  for (const auto& [name, value] : params) {
    const std::string_view column = ConstantsAnalytic::GetColumnsNameFromEventParams(eventName, ToText(name));
    if (column.empty()) {
      // A parameter without a column must not replace a property of the record itself, such as
      // "session".
      record.SetIfAbsent(name, value);
    } else {
      record.Set(column, value);
    }
  }
  // The absence of "params" is also how SendBatch knows that a record has been converted.
  record.Erase("params");
}

void PostJson(HttpRequest& request, const Table& param) {
  request.headers = {{"Content-Type", "application/json; charset=utf8"}};
  request.postData = ToJson(Table{{"jsonrpc", "2.0"}, {"id", VornaAnalytics::UnixTimeNow()}, {"params", param}});
  NDebug::Log("\t *** SendDataRequest: " + *request.postData);
  request.Send();
}

}  // namespace

void VornaAnalytics::OnCreate() {
  Instance = this;
  platform = Platform::current == RuntimePlatform::Android ? "android" : "ios";
}

void VornaAnalytics::OnEnable() {
  // Both settings are read here, so they must be set before the component is enabled; a host that
  // is set later starts no loop until the next enabling.
  if (enableAnalytics) {
    // A C++ exception carries no stack trace.
    _logListener = Log::AddListener([this](LogType type, const std::string& message) { HandleLog(message, "", type); });
  }
  if (!host.empty()) _syncLoop = StartRoutine(SyncLoop());
}

void VornaAnalytics::OnDisable() {
  // The exchange empties the stored id, so a second call finds nothing to remove.
  if (_logListener) Log::RemoveListener(*std::exchange(_logListener, std::nullopt));
  StopRoutine(_syncLoop);
}

void VornaAnalytics::SendEvent(const std::string& eventName, const EventParams& eventParams) {
  SetEvent(eventName, ToTable(eventParams));
}

void VornaAnalytics::SetEvent(const std::string& eventName, Table eventParams) {
  if (!enableAnalytics) return;
  // This may create the preferences, whose own first events then come through here before this one.
  const auto preferences = UserPreferences::Instance();
  Table record = UserProperties();
  record.Set("event", eventName);
  record.Set("session", preferences->SessionWithIncrement());
  record.Set("timestamp", Narrowest(UnixTimeNow()));
  // Read for every event, unlike the cached properties. They only fill gaps and can't replace a
  // value set above.
  for (const auto& [key, value] : preferences->OptionalProperties()) record.SetIfAbsent(key, value);
  // Counts from 1 in each run. The column table has no "index", so the number keeps this name when
  // it is sent.
  eventParams.Set("index", ++id);
  record.Set("params", std::move(eventParams));
  // Makes room before adding: at 2000 records it deletes 2000 - 2000 + 1 = 1, and the new one
  // brings the queue back to 2000.
  if (Queue().size() >= kLargestQueue) Queue().DeleteFirst(Queue().size() - kLargestQueue + 1);
  Queue().Set(NewGuid(), std::move(record));
}

const Table& VornaAnalytics::UserProperties() {
  // Built at the first event and then reused, which spares the Java call for the country on later
  // ones.
  if (!_userMainProperty) {
    const auto preferences = UserPreferences::Instance();
    _userMainProperty = Table{
        {"app_language", preferences->Language()},
        {"country", CountryName::GetCountry()},
        {"device_model", Device::Model()},
        {"device_type", "device_type"},
        {"os_version", Device::OperatingSystem()},
        {"first_launch_date", Narrowest(preferences->LaunchFirstTime())},
        {"min_app_version", preferences->MinAppVersion()},
        {"current_app_version", preferences->LastAppVersion()},
        {"all_app_versions", fmt::to_string(fmt::join(preferences->AppAllVersions(), ", "))},
    };
  }
  return *_userMainProperty;
}

void VornaAnalytics::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
  if (type != LogType::Exception) return;
  // These names match the "Exception" rows of the column table, so this timestamp goes to
  // param_time_0 and leaves the record's own "timestamp" alone.
  SendEvent("Exception", {{"timestamp", UnixTimeNow()},
                          {"platform", platform},
                          {"version", UserPreferences::Instance()->LastAppVersion()},
                          {"type", "Exception"},
                          {"Stack", stackTrace},
                          {"Message", logString},
                          {"Device_Model", Device::Model()}});
}

Routine VornaAnalytics::SyncLoop() {
  // Waits once only. Started offline, the loop sends after about 5, 15 and 25 seconds; later
  // losses of the network are caught in SendDataRequest.
  if (!Misc::InternetAvailable()) co_await Seconds(kOfflineDelay);
  while (true) {
    SendBatch();
    co_await Seconds(kSyncInterval);
  }
}

const Table& VornaAnalytics::GetSyncEvents() {
  Batch().DeleteAll();
  for (const auto& [key, record] : Queue()) {
    // At 101 records a batch, a full queue of 2000 takes 20 batches.
    if (Batch().GetData().size() == kBatchSize) break;
    if (IsEventRecord(record)) Batch().Put(key, record);
  }
  if (!Batch().GetData().empty()) Batch().Save();
  return Batch().GetData();
}

void VornaAnalytics::SendBatch() {
  // A departure from the first versions, for the child's privacy: the records name the device, its system and its
  // screen, so they wait in the queue until a grown-up has accepted the privacy policy.
  if (!UserPreferences::Instance()->PrivacyPolicyAccepted()) return;
  // A copy: the reply may come after the next batch has been prepared.
  Table batch = GetSyncEvents();
  // One send at a time: a server that never ends its replies must not gather them, each with the same records.
  if (batch.empty() || _sending) return;
  ValueArray events;
  for (const TableEntry& entry : batch) {
    Table record = *entry.value.If<Table>();
    // Only once for a batch that is sent again and again, since a changed queue must be encoded afresh.
    if (record.Contains("params")) {
      MoveParamsToColumns(record);
      // Only the queue gets the converted record. The batch keeps the old form, which does no harm
      // as its keys are all that removal needs.
      Queue().GetData().Set(entry.key, record);
    }
    events.items.emplace_back(std::move(record));
  }
  const auto preferences = UserPreferences::Instance();
  Table param = {
      {"timestamp", UnixTimeNow()},          {"platform", platform},
      {"deviceid", GetDeviceID()},           {"session", preferences->SessionWithIncrement()},
      {"application", Platform::identifier}, {"version", preferences->LastAppVersion()},
  };
  param.Set("events", std::move(events));
  auto onComplete = [this, batch = std::move(batch)](const std::string&) { RemoveSyncedEvents(batch); };
  // No error answer is needed: after a failure the records are still queued, and a later round
  // picks them up again.
  _sending = StartRoutine(SendDataRequest(std::move(param), std::move(onComplete), {}));
}

// The parameters are taken by value because the routine outlives the call that started it. One
// answer is given per send: the success path leaves with co_return, and being offline or failing
// leads to onError.
Routine VornaAnalytics::SendDataRequest(Table param, Answer onComplete, Answer onError) {
  if (!host.empty() && Misc::InternetAvailable()) {
    HttpRequest request(host + "/api/events");
    request.timeout = requestTimeOut;
    PostJson(request, param);
    while (!request.IsDone()) co_await NextFrame();
    NDebug::Log(request.Body());
    if (!request.Failed()) {
      NDebug::Log("SendDataRequest_Result: " + request.Body());
      if (onComplete) onComplete(request.Body());
      co_return;
    }
    NDebug::Log("SendDataRequest_Error: " + request.Error());
  }
  if (onError) onError("connection_error");
}

void VornaAnalytics::RemoveSyncedEvents(const Table& batch) {
  // Runs only after a successful reply; the save then makes the removal last beyond this run.
  Queue().DeleteKeysOf(batch);
  Save();
}

std::string VornaAnalytics::GetDeviceID() {
  const auto preferences = UserPreferences::Instance();
  // The first request creates the id and stores it in the preferences, where later ones find it.
  if (preferences->UserID().empty()) preferences->SetUserID(NewGuid());
  return preferences->UserID();
}

std::int64_t VornaAnalytics::UnixTimeNow() { return UserPreferences::UnixTimeNow(); }

Prefs::Data& VornaAnalytics::Queue() {
  if (!_prefsToSync) _prefsToSync = Prefs::Load("user-prefs-sync", false);
  return *_prefsToSync;
}

Prefs::Data& VornaAnalytics::Batch() {
  if (!_tmpPrefs) _tmpPrefs = Prefs::Load("user-prefs-tmp", true);
  return *_tmpPrefs;
}

}  // namespace boats
