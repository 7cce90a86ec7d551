#pragma once

#include <functional>
#include <optional>

#include "analytics/event_params.h"
#include "common/prelude.h"
#include "persistence/prefs.h"

namespace boats {

// The analytics client. An event is on disk as soon as it is recorded, and leaves the queue only when the server has
// taken it; the server may therefore get one twice. Nothing is sent before the privacy policy has been accepted.
class VornaAnalytics : public Component {
 public:
  using Answer = std::function<void(const std::string&)>;

  static constexpr std::size_t kBatchSize = 101;
  static constexpr float kSyncInterval = 10;
  static constexpr float kOfflineDelay = 5;
  // A store reads back only so many values, some 7,000 records, so a device that stays offline for very long keeps the
  // newest records rather than a queue that could no longer be read.
  static constexpr std::size_t kLargestQueue = 2000;

  static inline Handle<VornaAnalytics> Instance;

  // When off nothing is recorded, but what earlier runs left is still sent.
  bool enableAnalytics = false;
  // HOST[:PORT] for plain HTTP, or with "https://" in front. When empty nothing is ever sent.
  std::string host;
  // In real seconds, for the whole of one send. One that takes longer has failed, and its records go with the next.
  float requestTimeOut = 30;
  bool developerMode = false;

  void SendEvent(const std::string& eventName, const EventParams& eventParams = {});
  void SetEvent(const std::string& eventName, Table eventParams);

  // Made once per install.
  std::string GetDeviceID();
  // Copies the oldest queued records into the batch store.
  const Table& GetSyncEvents();
  void RemoveSyncedEvents(const Table& batch);
  bool Save() { return Queue().Save(); }
  static std::int64_t UnixTimeNow();

  // Either answer may be empty.
  Routine SendDataRequest(Table param, Answer onComplete, Answer onError);
  void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Prefs::Data& Queue();
  Prefs::Data& Batch();
  const Table& UserProperties();
  Routine SyncLoop();
  void SendBatch();

  std::string platform;
  int id = 0;  // Events recorded in this run.
  std::optional<Prefs::Data> _prefsToSync;
  std::optional<Prefs::Data> _tmpPrefs;
  std::optional<Table> _userMainProperty;
  RoutineId _syncLoop;
  RoutineId _sending;
  std::optional<int> _logListener;
};

}  // namespace boats
