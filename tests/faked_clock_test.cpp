// The real game under a calendar clock that a library in front of the C library sets far ahead.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "engine/core/assets.h"
#include "engine/platform/scratch_folder.h"
#include "persistence/binmsg/bin_msg.h"
#include "persistence/json.h"
#include "support/test_server.h"

namespace boats {
namespace {

constexpr char kHasLibrary[] = "ls /usr/lib/*/faketime/libfaketime.so.1 >/dev/null 2>&1";

// Starts the game on `data` with the calendar at $WHEN and the analytics at $HOST, waits until the queue that its
// first run filled has been sent and emptied, and asks it to quit. The game's own clocks for frames and time-outs
// stay true.
constexpr char kScript[] = R"sh(
  export LD_PRELOAD=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1) FAKETIME="@$WHEN"
  export FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none "$BOATS" --data-dir data --size 320x240 --analytics-host "$HOST" &
  game=$!
  unset LD_PRELOAD
  for i in $(seq 600); do
    [ "$(stat -c %s data/prefs-user-prefs-sync.txt 2>/dev/null)" = 7 ] || ! kill -0 $game 2>/dev/null && break
    sleep 0.1
  done
  kill $game; wait $game; echo "status $?")sh";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

Table Store(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  return BinMsg::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).Or(Table());
}

void WriteStore(const std::filesystem::path& path, const Table& table) {
  const std::vector<std::uint8_t> bytes = BinMsg::Encode(table);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

std::string RunScript(const std::filesystem::path& folder) {
  setenv("BOATS", (engine::AssetsFolder().parent_path() / "boats").c_str(), 1);
  std::ofstream(folder / "script") << kScript;
  FILE* pipe = popen(("cd '" + folder.string() + "' && bash script 2>&1").c_str(), "r");
  std::string output;
  for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) output += static_cast<char>(byte);
  pclose(pipe);
  return output;
}

TEST(FakedClock, AFirstRunIn2040Or2200StoresAndSendsItsTimesWhole) {
  if (std::system(kHasLibrary) != 0) {
    GTEST_SKIP() << "the faketime package is not installed";
  }
  struct Year {
    const char* when;
    std::int64_t seconds;  // Since 1970.
  };
  for (const auto& [when, seconds] : {Year{"2040-06-01 12:00:00", 2222164800}, {"2200-01-01 00:00:00", 7258118400}}) {
    const engine::ScratchFolder folder;
    TestServer server;
    server.Answer("/api/events", {200});
    std::filesystem::create_directory(folder.Path() / "data");
    // A grown-up said yes in an earlier run, so that the events may go.
    WriteStore(folder.Path() / "data/prefs-user-prefs.txt", {{"privacy_Policy_Accepted", true}});
    setenv("WHEN", when, 1);
    setenv("HOST", server.Host().c_str(), 1);
    const std::string output = RunScript(folder.Path());
    EXPECT_THAT(output, testing::HasSubstr("status 0")) << when;

    // The faked clock runs on from its start, and a slow start under the sanitizers takes a while.
    const auto near = [&](const Value& value) {
      const std::optional<std::int64_t> number = WideInteger(value);
      return number && *number >= seconds && *number < seconds + 120;
    };
    const Table stored = Store(folder.Path() / "data/prefs-user-prefs.txt");
    EXPECT_TRUE(stored["launch_first_time"].If<std::int64_t>() && near(stored["launch_first_time"])) << when;
    ASSERT_FALSE(server.Requests().empty()) << when << "\n" << output;
    const Table request = FromJson(server.Requests()[0].body).Or(Table());
    const Table params = request["params"].Or(Table());
    EXPECT_TRUE(near(request["id"]) && near(params["timestamp"])) << server.Requests()[0].body.substr(0, 200);
    const std::vector<Value> events = params["events"].Or(ValueSequence()).items;
    ASSERT_EQ(events.size(), 5u) << "the first run's";
    for (const Value& event : events) {
      EXPECT_TRUE(near(event.Or(Table())["timestamp"]) && near(event.Or(Table())["first_launch_date"])) << when;
    }
  }
}

}  // namespace
}  // namespace boats
