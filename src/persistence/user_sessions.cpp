// UserPreferences: its life, and the sessions and versions that it counts.
#include <charconv>
#include <ctime>
#include <limits>

#include "analytics/analytics_manager.h"
#include "common/ndebug.h"
#include "engine/input/screen.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_drag.h"

namespace boats {
namespace {

// A break of exactly 60 seconds still belongs to the old session; 61 seconds start a new one.
constexpr std::int64_t kLongestBreakInSession = 60;  // Seconds.
constexpr int kDaysInWeek = 7;

// Drops the dots and reads what remains as one number, so "1.4.2" gives 142. An empty text,
// leftover characters or a number too large for 64 bits give nothing.
std::optional<long long> VersionNumber(std::string version) {
  std::erase(version, '.');
  long long number = 0;
  const char* end = version.data() + version.size();
  const auto [rest, error] = std::from_chars(version.data(), end, number);
  return error == std::errc() && rest == end ? std::optional(number) : std::nullopt;
}

EventParams Cohort() {
  const std::time_t now = std::chrono::system_clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  const int dayOfYear = local.tm_yday + 1;
  // Steps back from today's weekday to that of January 1. For Sunday, January 3, tm_wday is 0 and
  // tm_yday is 2, so (0 - 2 + 7) % 7 gives 5, a Friday. The added 7 keeps the remainder from going
  // negative.
  const int newYearWeekday = (local.tm_wday - local.tm_yday % kDaysInWeek + kDaysInWeek) % kDaysInWeek;
  return {{"cohort_day", dayOfYear},
          {"cohort_month", local.tm_mon + 1},
          {"cohort_week", (newYearWeekday + dayOfYear) / kDaysInWeek + 1}};
}

}  // namespace

void UserPreferences::OnCreate() {
  object.KeepAcrossLoads();
  timeStamp = UnixTimeNow();
  // This and SetLastAppVersion read Session() as earlier launches left it, so both must run before
  // SetSession raises the count. Otherwise a new player would be taken for an old one.
  OnVersionUpdatedForSession();
  // Each version is recorded once, at the end, so the front stays the earliest one recorded. The
  // list is extended before SetLastAppVersion, whose event reads it through MinAppVersion.
  if (!AppAllVersionsContains(Platform::version)) {
    std::vector<std::string> versions = AppAllVersions();
    versions.push_back(Platform::version);
    SetAppAllVersions(versions);
  }
  SetLastAppVersion(Platform::version);
  if (!UserPropertiesSet() && AnalyticsManager::IsOn()) SetUserPropertiesSet(true);
  SetSession(NextSession());
}

void UserPreferences::OnEnable() {
  // The absolute difference also catches a clock that was set back: an hour backwards gives 3600,
  // which counts as a new session.
  if (std::abs(UnixTimeNow() - timeStamp) <= kLongestBreakInSession) return;
  SetSession(NextSession());
  NDebug::Log(fmt::format("Current Session: {}", Session()));
}

void UserPreferences::OnPause(bool paused) {
  // The stamp taken here is what OnEnable later measures the break from.
  if (paused) SaveAndStampTime();
  const auto boat = BoatDrag::instance;
  if (!boat || OnMove) return;
  if (paused) boat->StopBoatMove();
  boat->SetTouchable(!paused);
}

void UserPreferences::SaveAndStampTime() {
  Save();
  Prefs::Save(false);
  // Stamped last, so that the time spent saving does not count as part of the break.
  timeStamp = UnixTimeNow();
}

// The cap comes before the addition: a count already at the largest int stays there instead of
// overflowing.
int UserPreferences::NextSession() { return std::min(Session(), std::numeric_limits<int>::max() - 1) + 1; }

void UserPreferences::SetSession(int number) {
  prefs().Set("app-session", number);
  _sessionIncrement = true;
  // The number is 1 only when no session was counted before, so the install events go out once for
  // a store, ahead of its first start_session.
  if (number == 1) SendInstallEvents();
  AnalyticsManager::Send("start_session", {{"session_number", number}});
  Save();
}

void UserPreferences::SendInstallEvents() {
  AnalyticsManager::Send("app_install", {{"Screen.width", Screen::Width()},
                                         {"Screen.height", Screen::Height()},
                                         {"systemMemorySize", Device::MemoryMegabytes()},
                                         {"graphicsDeviceName", Device::GraphicsName()},
                                         {"graphicsMemorySize", Device::GraphicsMemoryMegabytes()},
                                         {"deviceModel", Device::Model()},
                                         {"operatingSystem", Device::OperatingSystem()}});
  AnalyticsManager::Send("cohort", Cohort());
  AnalyticsManager::Send("Start_Version", {{"version", Platform::version}});
  SetLaunchFirstTime(UnixTimeNow());
}

void UserPreferences::SetLaunchFirstTime(std::int64_t time) {
  // Kept as an int up to 2147483647 and in 64 bits beyond that.
  prefs().Set("launch_first_time", Narrowest(time));
  AnalyticsManager::Send("launch_first_time");
}

// Acts once for a store. Sessions already counted while the flag is still unset come from before
// the flag was kept, which marks an old user.
void UserPreferences::OnVersionUpdatedForSession() {
  if (IsOnVersionUpdated()) return;
  if (Session() > 0) SetIsOldUser(true);
  SetIsOnVersionUpdated(true);
}

// Falls back on the running version, so a first launch does not look like an update.
std::string UserPreferences::LastAppVersion() { return prefs().Get("last_version", Platform::version); }

void UserPreferences::SetLastAppVersion(const std::string& version) {
  // Must be read before the next line overwrites the stored version.
  const bool updated = LastAppVersion() != version;
  prefs().Set("last_version", version);
  if (updated) {
    AnalyticsManager::Send("Current_Version", {{"min_version", MinAppVersion()}, {"version", version}});
    if (Session() > 0) SetIsOldUser(true);
  }
  if (!IsCanTutorialMetrica()) {
    SetCanTutorialMetrica(true);
    SetIsCanTutorialMetrica(true);
  }
}

void UserPreferences::SetAppAllVersions(const std::vector<std::string>& versions) {
  prefs().Set("appAllVersions", ValueArray::OfTexts(versions));
}

std::string UserPreferences::MinAppVersion() {
  const std::vector<std::string> versions = AppAllVersions();
  // With fewer than two versions recorded, an old user's list cannot tell where they began, so a
  // fixed label stands in for it.
  if (versions.size() < 2 && IsOldUser()) return "old_version";
  return versions.empty() ? Platform::version : versions.front();
}

bool UserPreferences::AppAllVersionsContains(const std::string& version) {
  return std::ranges::count(AppAllVersions(), version) > 0;
}

bool UserPreferences::AppAllVersionsContains(const std::vector<std::string>& versions) {
  return std::ranges::any_of(versions, [this](const std::string& version) { return AppAllVersionsContains(version); });
}

// Recorded versions that do not read as numbers are passed over, and an unreadable limit makes the
// answer false. With "1.3.0" as the limit, a recorded "1.2.0" compares as 120 < 130 and gives
// true.
bool UserPreferences::AppAllVersionsLessThan(const std::string& version) {
  return std::ranges::any_of(AppAllVersions(), [limit = VersionNumber(version)](const std::string& recorded) {
    const auto number = VersionNumber(recorded);
    return number && limit && *number < *limit;
  });
}

}  // namespace boats
