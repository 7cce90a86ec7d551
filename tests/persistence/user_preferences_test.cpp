#include "persistence/user_preferences.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>

#include "analytics/analytics_manager.h"
#include "analytics/vorna_analytics.h"
#include "content/boats/boat_body.h"
#include "engine/platform/platform.h"
#include "support/analytics_queue.h"
#include "support/stage.h"

namespace boats {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::year;
using testing::ElementsAre;

// What a first run of version 1.0 at 11:00 UTC on 13 March 2024 wrote, with a server time of ten minutes before,
// before times were counted in 64 bits.
constexpr char kStoreOf2024[] =
    "00 00 00 00 00 00 CA "                                                           // a table of ten
    "30 12 69 73 4F 6E 56 65 72 73 69 6F 6E 55 70 64 61 74 65 64 01 "                 // isOnVersionUpdated
    "2E 61 70 70 41 6C 6C 56 65 72 73 69 6F 6E 73 61 30 23 31 2E 30 "                 // appAllVersions
    "2C 6C 61 73 74 5F 76 65 72 73 69 6F 6E 1C 02 "                                   // last_version
    "30 14 63 61 6E 5F 74 75 74 6F 72 69 61 6C 5F 6D 65 74 72 69 63 61 01 "           // can_tutorial_metrica
    "30 17 69 73 5F 63 61 6E 5F 74 75 74 6F 72 69 61 6C 5F 6D 65 74 72 69 63 61 01 "  // is_can_tutorial_metrica
    "30 11 73 65 74 55 73 65 72 50 72 6F 70 65 72 74 69 65 73 01 "                    // setUserProperties
    "2B 61 70 70 2D 73 65 73 73 69 6F 6E 07 01 "                                      // app-session
    "30 11 6C 61 75 6E 63 68 5F 66 69 72 73 74 5F 74 69 6D 65 09 30 87 F1 65 "        // launch_first_time
    "30 10 64 65 76 69 63 65 5F 73 79 6E 63 5F 74 69 6D 65 09 30 87 F1 65 "           // device_sync_time
    "2B 73 65 72 76 65 72 5F 74 69 6D 65 09 D8 84 F1 65"                              // server_time
    ;

std::string Hex(const Bytes& bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }

Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  std::istringstream words(hex);
  for (int byte = 0; words >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
  return bytes;
}

class UserPreferencesTest : public testing::Test {
 protected:
  UserPreferencesTest() { Platform::UseDataFolder(_folder.Path()); }
  ~UserPreferencesTest() override {
    stage.reset();
    Platform::version = _realVersion;
    WallClock::frozenAt.reset();
  }

  // Ends the run, and starts the next with an empty queue. The preferences do not exist yet.
  void Start(const std::string& version = "1.0", const std::string& scene = "Map") {
    stage.reset();
    Prefs::Remove("user-prefs-sync", false);
    Platform::version = version;
    stage.emplace(AppConfig{.scenes = {{scene, [] {}}}, .dataFolder = _folder.Path()});
    stage->Frames();
    const Object analytics = Object::Create("Analytics");
    analytics.Add<AnalyticsManager>()->enableAnalytics = true;
    analytics.Add<VornaAnalytics>()->enableAnalytics = true;
  }

  Handle<UserPreferences> Launch(const std::string& version = "1.0", const std::string& scene = "Map") {
    Start(version, scene);
    return UserPreferences::Instance();
  }

  const ScratchFolder _folder;
  const std::string _realVersion = Platform::version;
  std::optional<Stage> stage;
};

TEST_F(UserPreferencesTest, AnInstallALaterRunAndAnUpdateEachSendTheirEvents) {
  // A Wednesday in a year that began on a Monday.
  WallClock::frozenAt = std::chrono::sys_days(std::chrono::year(2024) / 3 / 13) + 11h;
  EXPECT_FALSE(Launch()->IsOldUser());
  ASSERT_THAT(QueuedEventNames(),
              ElementsAre("app_install", "cohort", "Start_Version", "launch_first_time", "start_session"));
  EXPECT_TRUE(QueuedEvents()[1]["params"] ==
              Table({{"cohort_day", 73}, {"cohort_month", 3}, {"cohort_week", 11}, {"index", 2}}));

  EXPECT_EQ(Launch()->Session(), 2);
  EXPECT_THAT(QueuedEventNames(), ElementsAre("start_session"));

  const auto updated = Launch("1.2.10");
  ASSERT_THAT(QueuedEventNames(), ElementsAre("Current_Version", "start_session"));
  const Table record = QueuedEvents()[0];
  EXPECT_TRUE(record["params"] == Table({{"min_version", "1.0"}, {"version", "1.2.10"}, {"index", 1}}));
  EXPECT_TRUE(record["session"] == 3);
  EXPECT_TRUE(record["all_app_versions"] == "1.0, 1.2.10");
  EXPECT_TRUE(updated->IsOldUser());
  EXPECT_TRUE(updated->AppAllVersionsLessThan("1.1"));
  EXPECT_FALSE(updated->AppAllVersionsLessThan("1.0"));
}

TEST_F(UserPreferencesTest, SessionsFromBeforeVersionsWereTrackedMakeAnOldUser) {
  Prefs::Save("user-prefs", Table{{"app-session", 4}}, false);
  EXPECT_EQ(Launch()->MinAppVersion(), "old_version");
}

TEST_F(UserPreferencesTest, TheFirstEventMayBeWhatCreatesThePreferences) {
  Start();
  AnalyticsManager::Send("early");
  EXPECT_THAT(QueuedEventNames(),
              ElementsAre("app_install", "cohort", "Start_Version", "launch_first_time", "start_session", "early"));
  EXPECT_EQ(FindComponents<UserPreferences>().size(), 1u);
  EXPECT_EQ(UserPreferences::Instance()->object.Name(), "UserPreferences (Singleton)");
}

TEST_F(UserPreferencesTest, OnlyABreakOfMoreThanAMinuteStartsANewSession) {
  WallClock::frozenAt = WallClock::Now();
  const auto preferences = Launch();
  for (const auto& [pause, session] : {std::pair(60s, 1), std::pair(61s, 2)}) {
    preferences->SetEnabled(false);
    *WallClock::frozenAt += pause;
    preferences->SetEnabled(true);
    EXPECT_EQ(preferences->Session(), session);
  }
}

TEST_F(UserPreferencesTest, TimesAfter2038AreStoredAndStampedWhole) {
  struct Moment {
    WallClock::TimePoint clock;
    std::int64_t seconds;  // Since 1970.
  };
  for (const auto& [clock, seconds] : {Moment{sys_days(year(2024) / 3 / 13) + 11h, 1710327600},
                                       {sys_days(year(2040) / 6 / 1) + 12h, 2222164800},
                                       {sys_days(year(2200) / 1 / 1), 7258118400}}) {
    stage.reset();
    Prefs::Remove("user-prefs", false);
    WallClock::frozenAt = clock;
    Launch();
    // Until 2038 a time is the int that earlier versions stored, and so has the same bytes in the files.
    const auto keptAsBefore = [&](const Value& time) {
      return (time.If<int>() != nullptr) == (seconds <= std::numeric_limits<int>::max());
    };
    const std::vector<Table> queued = QueuedEvents();
    ASSERT_EQ(queued.size(), 5u) << "the first run's";
    for (const Table& record : queued) {
      for (const char* key : {"timestamp", "first_launch_date"}) {
        EXPECT_EQ(WideInteger(record[key]), seconds) << key;
        EXPECT_TRUE(keptAsBefore(record[key])) << key << " in the queue, " << seconds;
      }
    }
    EXPECT_TRUE(keptAsBefore(Prefs::Load("user-prefs", false)["launch_first_time"])) << seconds;

    WallClock::frozenAt = clock + 24h;
    EXPECT_EQ(Launch()->LaunchFirstTime(), seconds);
    EXPECT_EQ(WideInteger(QueuedEvents().at(0)["first_launch_date"]), seconds);
  }
}

TEST_F(UserPreferencesTest, ABreakIsMeasuredAcrossJanuary2038AndLongAfter) {
  struct Break {
    WallClock::TimePoint start;
    std::chrono::seconds pause;
    int session;
  };
  // 32 bits of seconds end at 03:14:07 on 19 January 2038.
  const auto end = sys_days(year(2038) / 1 / 19) + 3h + 14min + 7s;
  const auto later = sys_days(year(2200) / 1 / 1);
  for (const auto& [start, pause, session] :
       {Break{end - 20s, 40s, 1}, {end - 20s, 61s, 2}, {later, 60s, 1}, {later, 61s, 2}}) {
    stage.reset();
    Prefs::Remove("user-prefs", false);
    WallClock::frozenAt = start;
    const auto preferences = Launch();
    preferences->SetEnabled(false);
    *WallClock::frozenAt += pause;
    preferences->SetEnabled(true);
    EXPECT_EQ(preferences->Session(), session) << pause.count() << " s after " << start.time_since_epoch().count();
  }
}

TEST_F(UserPreferencesTest, AStoreOfTodaysTimesHasTheBytesThatEarlierVersionsWrote) {
  WallClock::frozenAt = sys_days(year(2024) / 3 / 13) + 11h;
  Launch()->SetServerSyncTime(1710327000);
  EXPECT_EQ(Hex(Prefs::Read("user-prefs", false).value()), kStoreOf2024);
}

TEST_F(UserPreferencesTest, AStoreThatAnEarlierVersionWroteReadsIntoTheWideTimes) {
  Prefs::Write("user-prefs", FromHex(kStoreOf2024), false);
  WallClock::frozenAt = sys_days(year(2040) / 6 / 1) + 12h;
  const auto preferences = Launch();
  EXPECT_EQ(preferences->Session(), 2);
  EXPECT_EQ(preferences->LaunchFirstTime(), 1710327600);
  EXPECT_EQ(preferences->ServerSyncTime(), 1710327000);
  ASSERT_THAT(QueuedEventNames(), ElementsAre("start_session"));
  EXPECT_EQ(WideInteger(QueuedEvents()[0]["first_launch_date"]), 1710327600);
  EXPECT_EQ(WideInteger(QueuedEvents()[0]["timestamp"]), 2222164800);
}

TEST_F(UserPreferencesTest, ARestartKeepsEverythingButTheGarage) {
  auto preferences = Launch();
  preferences->SetEarnedStickersAmout(3);
  preferences->SetIsRated(true);
  preferences->SetGarageName(GarageNameEnum::GarageSuperHero);
  preferences->AddUserProperty("k", 3);
  preferences->SetUserProperty("k", 4);
  preferences->AddUserProperty("event", 5);
  EXPECT_EQ(preferences->GarageName(), GarageNameEnum::GarageSuperHero);

  preferences = Launch();
  EXPECT_EQ(preferences->EarnedStickersAmout(), 3);
  EXPECT_TRUE(Prefs::Load("defaults", false).Get("is_rated", false));
  EXPECT_EQ(preferences->GarageName(), GarageNameEnum::None);
  EXPECT_THAT(preferences->UserOptionalProperty_Keys(), ElementsAre("k", "event"));
  ASSERT_THAT(QueuedEventNames(), ElementsAre("start_session"));
  EXPECT_TRUE(QueuedEvents()[0]["k"] == 4);
}

TEST_F(UserPreferencesTest, ALanguageThatTheGameLacksChangesNothingButIsStillAnnounced) {
  const auto preferences = Launch();
  std::vector<std::string> announced;
  preferences->onLanguageChange.Add(Unowned(), [&] { announced.push_back(preferences->Language()); });
  for (const char* code : {"ja-JP", "fi", "en"}) preferences->SetLanguage(code);
  EXPECT_THAT(announced, ElementsAre("ja", "ja", "en"));
}

TEST_F(UserPreferencesTest, APauseSavesAndHoldsTheBoatUnlessItIsOnItsAutomaticRun) {
  const auto preferences = Launch();
  const auto boat = AddBoatBody(Object::Create("Boat"));
  stage->Frames();
  BoatDrag::instance = boat;
  boat->SetTouchable(true);
  preferences->SetIsRated(true);
  for (const bool onMove : {false, true}) {
    preferences->OnMove = onMove;
    App::ReportPause(true);
    stage->Frames();
    EXPECT_EQ(boat->isTouchable, onMove);
    App::ReportPause(false);
    stage->Frames();
    EXPECT_TRUE(boat->isTouchable);
  }
  EXPECT_TRUE(Prefs::Load("defaults", false).Get("is_rated", false));
  EXPECT_EQ(preferences->Session(), 1);
}

TEST_F(UserPreferencesTest, TutorialStepsAreSentOncePerInstallAndTheLastCompletesIt) {
  const auto first = Launch();
  for (const char* step : {"tut_main_menu_tap_button", "tut_outdoor_taponopenedboat", "tut_Map_tapon_location",
                           "tut_start_road", "tut_City_completeroad"}) {
    first->TutorialSendEvent(step);
  }
  const auto second = Launch();
  for (const char* step : {"tut_start_road", "tut_City_completefinal", "tut_City_completefinal"})
    second->TutorialSendEvent(step);
  second->Tutorial_Start_Game("crane");
  EXPECT_THAT(QueuedEventNames(),
              ElementsAre("start_session", "tut_City_completefinal", "tut_complete", "tut_start_game"));
}

TEST_F(UserPreferencesTest, RoadProgressIsSentInTensOfPercent) {
  const auto preferences = Launch("1.0", "Boats");
  preferences->currentBoat = "Tug";
  for (const auto& [x, part] :
       {std::pair(-300.f, 0), {107.9f, 0}, {108.f, 10}, {500.f, 50}, {939.9f, 90}, {940.f, 100}}) {
    preferences->map_Progress_positionX = x;
    preferences->SendMapProgress();
    EXPECT_TRUE(ParamOf(QueuedEvents().back(), "part") == part) << x;
    EXPECT_EQ(preferences->map_Progress_positionX, 0);
  }
}

TEST_F(UserPreferencesTest, QuittingNamesTheGarageAndTheProgressOnlyOnTheRoad) {
  Launch();
  for (const bool onRoad : {true, false}) {
    const auto preferences = Launch("1.0", onRoad ? "Boats" : "Map");
    preferences->currentBoat = "Tug";
    preferences->SetGarageName(GarageNameEnum::GaragePirate);
    stage.reset();
    const std::vector<std::string> names = QueuedEventNames();
    EXPECT_EQ(names[1], onRoad ? "road_progress" : "quit_app");
    EXPECT_EQ(names.back(), "quit_app");
    EXPECT_TRUE(ParamOf(QueuedEvents().back(), "garage") == (onRoad ? Value("GaragePirate") : Value()));
  }
}

TEST_F(UserPreferencesTest, StoredValuesOfAnyTypeNeverStopTheStart) {
  Launch()->AddUserProperty("k", 1);
  VornaAnalytics::Instance->GetDeviceID();
  const Table usual = Prefs::Load("user-prefs", false).GetData();
  const Value strangers[] = {Value(),
                             true,
                             2147483647,
                             -5,
                             1.5,
                             "text",
                             Table{{"a", 1}},
                             ValueArray{{}, {1, 2, 3}},
                             ValueArray{{ValueType::Text}, {Value()}}};
  for (const Value& stranger : strangers) {
    stage.reset();
    Table stored;
    for (const TableEntry& entry : usual) stored.Set(entry.key, stranger);
    Prefs::Save("user-prefs", stored, false);

    EXPECT_EQ(Launch()->LastAppVersion(), "1.0");
    EXPECT_EQ(QueuedEventNames().back(), "start_session");
    EXPECT_NE(VornaAnalytics::Instance->GetDeviceID(), "");
  }
}

}  // namespace
}  // namespace boats
