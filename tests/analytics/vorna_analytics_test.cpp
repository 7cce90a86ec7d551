/*
 * Runs the analytics client on a stage against a local test server and checks what it queues,
 * sends and deletes. Launch starts the managers, which send a first batch by themselves when the
 * host can be reached; NextCycle moves the game clock on to the next one. The await helpers stop
 * that clock while real time passes, so a reply can arrive without a new cycle starting. The queue
 * lives in the user-prefs-sync store and the latest batch in user-prefs-tmp.
 */
#include "analytics/vorna_analytics.h"

#include <gmock/gmock.h>

#include <thread>

#include "analytics/analytics_manager.h"
#include "analytics/attributions.h"
#include "common/settings.h"
#include "content/start/analytics.h"
#include "engine/platform/device.h"
#include "persistence/json.h"
#include "persistence/user_preferences.h"
#include "support/analytics_queue.h"
#include "support/log_watch.h"
#include "support/stage.h"
#include "support/test_server.h"

namespace boats {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::year;
using testing::ElementsAre;

constexpr char kPath[] = "/api/events";
// A launch queues this many events by itself, so the first one that a test sends gets index 6.
constexpr std::size_t kInstallEvents = 5;

class AnalyticsTest : public testing::Test {
 protected:
  AnalyticsTest() {
    Device::forcedReachability = NetworkReachability::ViaLocalNetwork;
    server.Answer(kPath, {200});
  }
  ~AnalyticsTest() override {
    Device::forcedReachability.reset();
    Settings::Current() = {};
    WallClock::frozenAt.reset();
  }

  // A grown-up accepted the privacy policy in an earlier run, so that events may go.
  void Launch(const std::string& host) {
    Settings::Current().analyticsHost = host;
    Prefs::Save("user-prefs", Table{{"privacy_Policy_Accepted", true}}, false);
    const BuildScope scope;
    AddAnalyticsAndPreferences(Object::Create("Managers"));
  }

  // As an earlier run would have left them.
  void LeaveInQueue(Table records, int count) {
    for (int i = 0; i < count; ++i) records.Set(std::to_string(i), Table{{"event", "old"}});
    Prefs::Save("user-prefs-sync", records, false);
  }

  // Lets the network work while the game clock stands still.
  bool Await(const std::function<bool()>& condition, int milliseconds = 10000) {
    Time::SetScale(0);
    // Counts turns of one frame and at least a millisecond, so the default waits ten seconds or
    // more before it gives up.
    for (; milliseconds > 0 && !condition(); --milliseconds) {
      stage.Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Time::SetScale(1);
    return condition();
  }
  void Settle() {
    // The condition never holds, so all 100 turns pass and a request too many has time to show up.
    Await([] { return false; }, 100);
  }
  bool AwaitRequests(std::size_t count) {
    return Await([&] { return server.Requests().size() == count; });
  }
  bool AwaitQueued(std::size_t count) {
    return Await([&] { return QueuedEvents().size() == count; });
  }
  void NextCycle() { stage.Wait(VornaAnalytics::kSyncInterval + 0.05f); }

  Table SentParams(std::size_t request) {
    return FromJson(server.Requests().at(request).body).Or(Table())["params"].Or(Table());
  }
  std::vector<Value> SentEvents(std::size_t request) { return SentParams(request)["events"].Or(ValueSequence()).items; }

  TestServer server;
  Stage stage;
};

TEST_F(AnalyticsTest, PostsEventsWithTheirParametersInColumns) {
  Launch(server.Host());
  ASSERT_TRUE(AwaitQueued(0));
  AnalyticsManager::Send("road_progress", {{"map", "Ålesund \"north\""}, {"part", 50}, {"session", 9}, {"extra", 1}});
  EXPECT_THAT(QueuedEventNames(), ElementsAre("road_progress"));
  NextCycle();
  ASSERT_TRUE(AwaitQueued(0));

  // Request 0 carried the launch's own events.
  TestServer::Request request = server.Requests().at(1);
  EXPECT_EQ(request.headers["Content-Type"], "application/json; charset=utf8");
  EXPECT_THAT(request.body, testing::StartsWith(R"({"jsonrpc":"2.0","id":)"));
  EXPECT_THAT(ToText(SentParams(1)["deviceid"]), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_TRUE(SentParams(1)["deviceid"] == SentParams(0)["deviceid"]);
  const Table event = SentEvents(1).at(0).Or(Table());
  // `map` and `part` move into columns, the former leaving its own name empty, the client's
  // session 1 replaces the caller's 9, and a parameter without a column keeps its name.
  const Table expected = {{"param_str_0", "Ålesund \"north\""},
                          {"param_int_0", 50},
                          {"session", 1},
                          {"extra", 1},
                          {"index", 6},
                          {"params", {}},
                          {"map", {}}};
  for (const auto& [name, value] : expected) EXPECT_EQ(ToJson(event[name]), ToJson(value)) << ToText(name);
}

TEST_F(AnalyticsTest, TimesAfter2038GoOutWhole) {
  // Both are past 2147483647, the largest signed 32-bit number, and the second is also past
  // 4294967295, the largest unsigned one.
  constexpr std::int64_t k2040 = 2222164800, k2200 = 7258118400;  // Seconds since 1970.
  WallClock::frozenAt = sys_days(year(2040) / 6 / 1) + 12h;
  Launch(server.Host());
  ASSERT_TRUE(AwaitQueued(0));
  // The clock jumps between the two batches, so each must carry its own time while the first
  // launch date stays in 2040.
  WallClock::frozenAt = sys_days(year(2200) / 1 / 1);
  const LogWatch expected;
  Log::Exception(std::runtime_error("late"));
  NextCycle();
  ASSERT_TRUE(AwaitQueued(0));

  for (const auto& [request, now] : {std::pair(0, k2040), {1, k2200}}) {
    EXPECT_EQ(WideInteger(FromJson(server.Requests().at(request).body).Or(Table())["id"]), now);
    EXPECT_EQ(WideInteger(SentParams(request)["timestamp"]), now);
    for (const Value& event : SentEvents(request)) {
      EXPECT_EQ(WideInteger(event.Or(Table())["timestamp"]), now);
      EXPECT_EQ(WideInteger(event.Or(Table())["first_launch_date"]), k2040);
    }
  }
  EXPECT_EQ(WideInteger(SentEvents(1).at(0).Or(Table())["param_time_0"]), k2200);
}

TEST_F(AnalyticsTest, SendsBatchesOf101AndRecordsWithoutAnEventTakeNoPlaceInThem) {
  Table strays = {{7, "text"}};
  for (int i = 0; i < 110; ++i) strays.Set(fmt::format("stray {}", i), Table{{"params", 1}});
  // The launch adds its own five, which makes 250 events; batches of 101 leave 149, then 48, then
  // none.
  LeaveInQueue(strays, 250 - kInstallEvents);
  Launch(server.Host());
  for (const std::size_t left : {149, 48, 0}) {
    ASSERT_TRUE(AwaitQueued(left));
    NextCycle();
  }
  Settle();
  // The loop ran one more cycle with only strays left, and that sent nothing.
  EXPECT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(SentEvents(0).size(), 101u);
  EXPECT_EQ(Prefs::Load("user-prefs-tmp", true).GetData().size(), 48u);
  EXPECT_TRUE(Prefs::Load("user-prefs-sync", false).GetData() == strays);
}

TEST_F(AnalyticsTest, AServerThatIsDownOrFailingLosesNothing) {
  Launch(TestServer::DeadHost());
  Settle();
  server.Answer(kPath, {500});
  VornaAnalytics::Instance->host = server.Url("");
  NextCycle();
  // The try at the dead host never reached this server, so its first request is the one answered
  // with 500.
  ASSERT_TRUE(AwaitRequests(1));
  Settle();
  EXPECT_EQ(QueuedEvents().size(), kInstallEvents);

  server.Answer(kPath, {200});
  NextCycle();
  ASSERT_TRUE(AwaitQueued(0));
  EXPECT_TRUE(SentEvents(1) == SentEvents(0));
}

// The server answers only after these frames, so a frame that waited for it would never end.
TEST_F(AnalyticsTest, ASlowReplyStallsNoFrameAndDeletesOnlyItsOwnBatch) {
  server.Hold();
  Launch(server.Host());
  ASSERT_TRUE(AwaitRequests(1));
  AnalyticsManager::Send("late");
  // Keeps the next batch from ever reaching the server, so that only the held reply can delete
  // anything.
  VornaAnalytics::Instance->host = TestServer::DeadHost();
  NextCycle();
  // This batch holds the launch's events and `late`, though the open request carries only the
  // former. A reply that deleted by this file would lose `late`.
  EXPECT_EQ(Prefs::Load("user-prefs-tmp", true).GetData().size(), kInstallEvents + 1);

  server.Release();
  ASSERT_TRUE(AwaitQueued(1));
  EXPECT_THAT(QueuedEventNames(), ElementsAre("late"));
}

TEST_F(AnalyticsTest, OfflineForLongTheQueueKeepsTheNewestRecordsInAFileThatReadsBack) {
  Launch(TestServer::DeadHost());
  const std::size_t sent = VornaAnalytics::kLargestQueue + 3;
  for (std::size_t i = 0; i < sent; ++i) {
    AnalyticsManager::Send("road_progress", {{"map", "Harbour"}, {"part", static_cast<int>(i)}});
  }
  const std::vector<Table> queued = QueuedEvents();
  ASSERT_EQ(queued.size(), VornaAnalytics::kLargestQueue);
  // The first parts, 0 to 2, have been cut along with the launch's events, so the oldest left is
  // 3.
  EXPECT_TRUE(ParamOf(queued.front(), "part") == static_cast<int>(sent - VornaAnalytics::kLargestQueue));
  EXPECT_TRUE(ParamOf(queued.back(), "part") == static_cast<int>(sent - 1));
}

TEST_F(AnalyticsTest, AQueueFarBeyondItsLengthIsCutInOneStep) {
  Table records;
  // These records hold no event, yet they count toward the limit.
  for (int i = 0; i < 131000; ++i) records.Set(i, Value());
  Prefs::Save("user-prefs-sync", records, false);
  const auto start = std::chrono::steady_clock::now();
  Launch(TestServer::DeadHost());
  AnalyticsManager::Send("late");
  // Far below the minute that cutting one record at a time took.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  const Prefs::Data queue = Prefs::Load("user-prefs-sync", false);
  EXPECT_EQ(queue.size(), VornaAnalytics::kLargestQueue);
  EXPECT_THAT(QueuedEventNames(), testing::Contains("late"));
}

TEST_F(AnalyticsTest, ASendThatNeverEndsTimesOutAndNoOtherGoesOutMeanwhile) {
  Launch(TestServer::DeadHost());
  Settle();
  server.Hold();
  VornaAnalytics::Instance->host = server.Host();
  VornaAnalytics::Instance->requestTimeOut = 0.5f;
  NextCycle();
  ASSERT_TRUE(AwaitRequests(1));
  // Game time passes the half second many times over without ending the request, so the limit runs
  // in real time, which the 700 turns below provide.
  for (int cycle = 0; cycle < 3; ++cycle) NextCycle();
  Settle();
  EXPECT_EQ(server.Requests().size(), 1u) << "while the first is open";

  // A send that timed out has failed: its records stay, and go with the next.
  Await([] { return false; }, 700);
  EXPECT_EQ(QueuedEvents().size(), kInstallEvents);
  VornaAnalytics::Instance->requestTimeOut = 30;
  NextCycle();
  ASSERT_TRUE(AwaitRequests(2));
  EXPECT_TRUE(SentEvents(1) == SentEvents(0));
  server.Release();
  EXPECT_TRUE(AwaitQueued(0));
}

TEST_F(AnalyticsTest, WithoutAHostNothingIsRecordedOrSent) {
  LeaveInQueue({}, 1);
  Launch("");
  AnalyticsManager::Send("dropped");
  NextCycle();
  // The old record stays unsent, the new one is not even queued, and the session still counts.
  EXPECT_THAT(QueuedEventNames(), ElementsAre("old"));
  EXPECT_FALSE(Prefs::Read("user-prefs-tmp", true));
  EXPECT_EQ(UserPreferences::Instance()->Session(), 1);
}

TEST_F(AnalyticsTest, OfflineItWaitsAndEnablingAgainLeavesOneLoop) {
  Device::forcedReachability = NetworkReachability::NotReachable;
  Launch(server.Host());
  VornaAnalytics::Instance->SetEnabled(false);
  VornaAnalytics::Instance->SetEnabled(true);
  // The batch file shows when the loop turns even while the network is away: not yet at 4.9
  // seconds, but by 5.1.
  stage.Wait(4.9f);
  EXPECT_FALSE(Prefs::Read("user-prefs-tmp", true));
  stage.Wait(0.2f);
  EXPECT_TRUE(Prefs::Read("user-prefs-tmp", true));

  Device::forcedReachability = NetworkReachability::ViaCarrierData;
  NextCycle();
  ASSERT_TRUE(AwaitQueued(0));
  Settle();
  // One request for the launch's events, not one from each enabling.
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(AnalyticsTest, OnlyLoggedExceptionsBecomeEvents) {
  Launch(TestServer::DeadHost());
  const LogWatch expected;
  Log::Error("plain");
  // The byte FF is not valid UTF-8 and is replaced by U+FFFD; the plain error adds no event.
  Log::Exception(std::runtime_error("bad \xFF byte"));
  ASSERT_EQ(QueuedEvents().size(), kInstallEvents + 1);
  EXPECT_TRUE(ParamOf(QueuedEvents().back(), "Message") == "bad \uFFFD byte");

  VornaAnalytics::Instance->host = server.Host();
  NextCycle();
  EXPECT_TRUE(AwaitQueued(0));
}

TEST_F(AnalyticsTest, AttributionsGoStraightToTheClient) {
  Launch(TestServer::DeadHost());
  // The switch stops the manager's Send, but attributions do not pass through it.
  AnalyticsManager::Instance->enableAnalytics = false;
  AnalyticsManager::Send("dropped");
  const auto attributions = FindObject(Attributions::kObjectName).Get<Attributions>();
  const LogWatch expected;
  // A value of `no error`, a cut-off object, an array at the top and 100000 open brackets must all
  // be turned down without a crash and without marking the attributions as sent.
  for (const std::string& text : {std::string(R"({"v":{"iad-a":"no error"}})"), std::string("{"), std::string("[{}]"),
                                  std::string(100000, '[')}) {
    attributions->GiveAttributions(text);
  }
  EXPECT_FALSE(UserPreferences::Instance()->IsSendAttributions());

  attributions->GiveAttributions(R"({"skipped":1,"v":{"iad-name":"spring","iad-id":42}})");
  const std::vector<Table> events = QueuedEvents();
  // Only the two entries inside `v` are queued, which also shows that nothing before them was.
  ASSERT_EQ(events.size(), kInstallEvents + 2);
  EXPECT_TRUE(events.back()["event"] == "iad-id");
  EXPECT_TRUE(ParamOf(events.back(), "value") == "42");
  EXPECT_TRUE(UserPreferences::Instance()->IsSendAttributions());
}

TEST_F(AnalyticsTest, AttributionValuesGoAsPlainText) {
  Launch(TestServer::DeadHost());
  // Booleans gain a capital, 5.0 loses its fraction, null becomes empty text, a string sheds its
  // quotes and an array stays JSON.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"true", "True"}, {"false", "False"}, {"-7", "-7"},        {"5.0", "5"},
      {"0.25", "0.25"}, {"null", ""},       {R"("a b")", "a b"}, {R"([1,"x"])", R"([1,"x"])"}};
  std::string group;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    group += fmt::format(R"({}"iad-{}":{})", i ? "," : "", i, cases[i].first);
  }
  FindObject(Attributions::kObjectName).Get<Attributions>()->GiveAttributions("{\"v\":{" + group + "}}");
  const std::vector<Table> events = QueuedEvents();
  ASSERT_EQ(events.size(), kInstallEvents + cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The fallback makes a value that is not text fail, so 5 must arrive as a string and not as a
    // number.
    EXPECT_EQ(ParamOf(events[kInstallEvents + i], "value").Or(std::string("not a text")), cases[i].second)
        << cases[i].first;
  }
}

}  // namespace
}  // namespace boats
