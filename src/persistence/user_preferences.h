#pragma once

#include <optional>

#include "analytics/event_params.h"
#include "common/constants_boat.h"
#include "common/prelude.h"
#include "common/singleton.h"
#include "engine/platform/wall_clock.h"
#include "persistence/prefs.h"

namespace boats {

// All that the game remembers about its user, reached as UserPreferences::Instance(). Every setter writes the file at
// once. Creating it counts the session, so the analytics objects must exist before.
class UserPreferences : public Singleton<UserPreferences> {
 public:
  static constexpr char kTypeName[] = "UserPreferences";

  // Handed from scene to scene, and never stored.
  std::string currentBoat;
  std::string currentPort;
  float map_Progress_positionX = 0;
  bool OnMove = false;  // The boat is making its automatic run.

  Event<> onLanguageChange;

  // The "user-prefs" store, for those who keep keys of their own in it.
  Prefs::Data& prefs();
  bool Save() { return prefs().Save(); }

  // Play.
  // It indexes the stickers, so a damaged file must not lead it astray.
  int EarnedStickersAmout() {
    return std::clamp(prefs().Get("earnedStickers", 0), 0, ConstantsBoat::maxEarnedStickersAmount);
  }
  void SetEarnedStickersAmout(int value) { prefs().Set("earnedStickers", value); }
  int TrackCounter() { return prefs().Get("trackCounter", 0); }
  void SetTrackCounter(int value) { prefs().Set("trackCounter", value); }
  // Enumerations do not survive in the file, so every run begins with None.
  GarageNameEnum GarageName() { return prefs().Get("garage_name", GarageNameEnum::None); }
  void SetGarageName(GarageNameEnum value) { prefs().Set("garage_name", value); }
  std::string UseLastBrush() { return StoredText("use_Last_Brush"); }
  void SetUseLastBrush(const std::string& value) { prefs().Set("use_Last_Brush", value); }
  bool EndOfRace() { return prefs().Get("EndOfRace", false); }
  void SetEndOfRace(bool value) { prefs().Set("EndOfRace", value); }
  int TrackFinishCount() { return prefs().Get("track_finish_count", 0); }
  void SetTrackFinishCount(int value) { prefs().Set("track_finish_count", value); }

  // Parents.
  bool PrivacyPolicyAccepted() { return prefs().Get("privacy_Policy_Accepted", false); }
  void SetPrivacyPolicyAccepted(bool value) { prefs().Set("privacy_Policy_Accepted", value); }
  int RateShowCount() { return prefs().Get("rate_show_count", 0); }
  void SetRateShowCount(int value) { prefs().Set("rate_show_count", value); }
  bool LikeApp() { return prefs().Get("like_app", true); }
  void SetLikeApp(bool value) { prefs().Set("like_app", value); }
  // In the default store, which is written on pause and at the end.
  bool IsRated() { return Prefs::Get("is_rated", false); }
  void SetIsRated(bool value) { Prefs::Set("is_rated", value); }
  std::string Language();
  void SetLanguage(const std::string& code);

  // The user.
  std::string UserID() { return StoredText("user_id"); }
  void SetUserID(const std::string& value) { prefs().Set("user_id", value); }
  std::optional<std::string> UserKey();
  void SetUserKey(const std::string& value) { prefs().Set("user_key", value); }
  std::string UserEmail() { return StoredText("user_email"); }
  void SetUserEmail(const std::string& value) { prefs().Set("user_email", value); }
  bool IsSignedIn() { return prefs().Get("user_sign_in", false); }
  void SetIsSignedIn(bool value) { prefs().Set("user_sign_in", value); }
  int PartnerID() { return prefs().Get("partner_id", 0); }
  void SetPartnerID(int value) { prefs().Set("partner_id", value); }
  bool IsSendAttributions() { return prefs().Get("is_send_attributions", false); }
  void SetIsSendAttributions(bool value) { prefs().Set("is_send_attributions", value); }
  std::int64_t ServerSyncTime() { return StoredTime("server_time").value_or(0); }
  void SetServerSyncTime(std::int64_t value);

  // Pairs that are copied into every analytics event. The `prop` and `name` beside a table are not used.
  bool UserPropertiesSet() { return prefs().Get("setUserProperties", false); }
  void SetUserPropertiesSet(bool value) { prefs().Set("setUserProperties", value); }
  std::vector<std::string> UserOptionalProperty_Keys() { return StoredTexts("UserOptionalProperty_Keys"); }
  void SetUserOptionalProperty_Keys(const std::vector<std::string>& keys);
  std::vector<Value> UserOptionalProperty_Values();
  void SetUserOptionalProperty_Values(std::vector<Value> values);
  Table OptionalProperties();
  void AddOrUpdate_in_UserOptionalProperty(const std::string& key, const Value& value);
  void AddOrUpdate_in_UserOptionalProperty(const std::string& name, const Table& table);
  void AddUserProperty(const std::string& prop, const EventParams& properties);
  void AddUserProperty(const std::string& prop, int value) { AddUserProperty(prop, {{prop, value}}); }
  void SetUserProperty(const std::string& prop, const EventParams& properties) { AddUserProperty(prop, properties); }
  void SetUserProperty(const std::string& prop, int value) { AddUserProperty(prop, value); }

  // Sessions. Setting the number counts that session and sends its events.
  int Session() { return prefs().Get("app-session", 0); }
  void SetSession(int number);
  // This run's number, even before it has been counted.
  int SessionWithIncrement() { return _sessionIncrement ? Session() : NextSession(); }
  std::int64_t LaunchFirstTime() { return StoredTime("launch_first_time").value_or(UnixTimeNow()); }
  void SetLaunchFirstTime(std::int64_t time);

  // Versions.
  std::string LastAppVersion();
  void SetLastAppVersion(const std::string& version);
  // Every version ever run, oldest first.
  std::vector<std::string> AppAllVersions() { return StoredTexts("appAllVersions"); }
  void SetAppAllVersions(const std::vector<std::string>& versions);
  std::string MinAppVersion();
  bool AppAllVersionsContains(const std::string& version);
  bool AppAllVersionsContains(const std::vector<std::string>& versions);
  // Versions are compared as numbers without their dots.
  bool AppAllVersionsLessThan(const std::string& version);
  bool IsOldUser() { return prefs().Get("IsOldUser", false); }
  void SetIsOldUser(bool value) { prefs().Set("IsOldUser", value); }
  bool IsOnVersionUpdated() { return prefs().Get("isOnVersionUpdated", false); }
  void SetIsOnVersionUpdated(bool value) { prefs().Set("isOnVersionUpdated", value); }
  void OnVersionUpdatedForSession();

  // Events that are sent once per install.
  void TutorialSendEvent(const std::string& eventName, const EventParams& eventParams = {});
  void Tutorial_Start_Game(const std::string& prefName, const EventParams& eventParams = {});
  void Tutorial_Game_Completed(const std::string& prefName, const EventParams& eventParams = {});
  void Tapon_scroll_panel(const EventParams& eventParams = {});
  bool CanTutorialMetrica() { return prefs().Get("can_tutorial_metrica", false); }
  void SetCanTutorialMetrica(bool value) { prefs().Set("can_tutorial_metrica", value); }
  bool IsCanTutorialMetrica() { return prefs().Get("is_can_tutorial_metrica", false); }
  void SetIsCanTutorialMetrica(bool value) { prefs().Set("is_can_tutorial_metrica", value); }
  bool TutComplete() { return prefs().Get("tut_complete", false); }
  void SetTutComplete(bool value);

  // Reports how far along the road the boat got, in tens of percent, and forgets its position.
  void SendMapProgress();

  // Times are whole seconds since 1970-01-01 UTC, in 64 bits.
  static std::int64_t UnixTimeNow() { return UnixTime(WallClock::Now()); }
  static std::int64_t UnixTime(WallClock::TimePoint date);
  static std::string OperationSystemInfo();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { SaveAndStampTime(); }
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  std::string StoredText(const std::string& key) { return prefs().Get(key, std::string()); }
  std::vector<std::string> StoredTexts(const std::string& key);
  // Earlier versions stored an int, and a time beyond 2038 is stored in 64 bits.
  std::optional<std::int64_t> StoredTime(const std::string& key) { return WideInteger(prefs()[key]); }
  int NextSession();
  void SendInstallEvents();
  void SaveAndStampTime();
  // False when it had been sent before.
  bool SendOnce(const std::string& flag, const std::string& eventName, const EventParams& eventParams);
  void SendTutorialStep(const std::string& flag, const std::string& eventName, const EventParams& eventParams);

  std::optional<Prefs::Data> _prefs;
  bool _sessionIncrement = false;  // This run's session has been counted.
  std::int64_t timeStamp = 0;
};

}  // namespace boats
