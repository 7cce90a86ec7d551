/*
 * Raises real signals in a child process, and tells from its exit and its output whether it lived
 * on with the quit still asked for or died of a signal.
 */
#include "engine/app/quit_signals.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Signals in turn, each after its pause; then the game would go on with its quit. Says what it survived.
void Receive(const std::vector<std::pair<int, std::chrono::milliseconds>>& signals) {
  // Must come before the first signal, whose default action would end the process.
  QuitSignals::Catch();
  for (const auto& [signal, after] : signals) {
    std::this_thread::sleep_for(after);
    // The handler has run by the time raise returns, so the line below is printed only by a
    // process that survived.
    std::raise(signal);
    std::fprintf(stderr, "survived %d, asked to quit: %d\n", signal, QuitSignals::Caught());
  }
  std::_Exit(0);
}

TEST(QuitSignals, ThoseThatComeWhileAQuitIsUnderWayAreTheSameRequest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  using namespace std::chrono_literals;
  // Exit code 0 needs all five to be survived, even the last, some two seconds after the first.
  EXPECT_EXIT(Receive({{SIGHUP, 0ms}, {SIGHUP, 0ms}, {SIGTERM, 1ms}, {SIGINT, 10ms}, {SIGTERM, 2000ms}}),
              testing::ExitedWithCode(0), testing::HasSubstr("survived 15, asked to quit: 1\n"));
}

TEST(QuitSignals, OneThatComesLongAfterTheFirstEndsAStuckGameAsTheSystemWould) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  using namespace std::chrono_literals;
  // The pause alone is longer than the limit, whatever time the signals before it took.
  const std::chrono::milliseconds stuck = std::chrono::seconds(QuitSignals::kStuckAfterSeconds) + 100ms;
  EXPECT_EXIT(Receive({{SIGTERM, 0ms}, {SIGHUP, 1ms}, {SIGINT, stuck}}), testing::KilledBySignal(SIGINT),
              testing::HasSubstr("survived 1, asked to quit: 1\n"));
}

}  // namespace
}  // namespace engine
