// Nothing about the device leaves it before a grown-up has accepted the privacy policy.
#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "common/constants_boat.h"
#include "common/settings.h"
#include "engine/platform/device.h"
#include "persistence/json.h"
#include "support/analytics_queue.h"
#include "support/player.h"
#include "support/test_server.h"

namespace boats {
namespace {

struct ConsentFirst : testing::Test {
  ConsentFirst() {
    server.Answer("/api/events", {200});
    Device::forcedReachability = NetworkReachability::ViaLocalNetwork;
    Settings::Current().analyticsHost = server.Host();
  }
  ~ConsentFirst() override {
    Device::forcedReachability.reset();
    Settings::Current() = {};
  }

  // Game time in steps of a second, each followed by some real time in which a request under way can arrive.
  void Play(float seconds) {
    for (float played = 0; played < seconds; ++played) {
      player->Wait(1);
      for (int frame = 0; frame < 10; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        player->Frames();
      }
    }
  }

  // The numbers that the events had in this run, in the order in which they arrived.
  std::vector<int> SentIndexes() const {
    std::vector<int> indexes;
    for (const TestServer::Request& request : server.Requests()) {
      const Table params = FromJson(request.body).Or(Table())["params"].Or(Table());
      for (const Value& event : params["events"].Or(ValueSequence()).items) {
        indexes.push_back(event.Or(Table())["index"].Or(0));
      }
    }
    return indexes;
  }

  TestServer server;
  std::optional<Player> player;
};

TEST_F(ConsentFirst, NothingIsSentBeforeTheGrownUpAcceptsAndThenEveryQueuedEventOnce) {
  player.emplace();
  player->AwaitScene(ConstantsBoat::mainMenuScene);
  ASSERT_TRUE(FindObject("Consent"));
  Play(120);
  EXPECT_TRUE(server.Requests().empty()) << server.Requests().size() << " requests before the consent";
  const std::vector<Table> waiting = QueuedEvents();
  ASSERT_GE(waiting.size(), 5u) << "the first run's events";

  player->ReachMainMenu();
  Play(10.5f);
  ASSERT_FALSE(server.Requests().empty()) << "within a round of the queue";
  for (int round = 0; round < 6 && !QueuedEvents().empty(); ++round) Play(10);
  Play(30);
  EXPECT_TRUE(QueuedEvents().empty());
  std::vector<int> sent = SentIndexes();
  std::ranges::sort(sent);
  std::vector<int> numbers(sent.size());
  std::iota(numbers.begin(), numbers.end(), 1);
  EXPECT_EQ(sent, numbers) << "each event of the run once";
  for (const Table& record : waiting) EXPECT_TRUE(std::ranges::binary_search(sent, ParamOf(record, "index").Or(0)));
}

}  // namespace
}  // namespace boats
