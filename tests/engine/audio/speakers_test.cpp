#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A device that opens at once, since it plays to nowhere: speakers closed at whatever moment of their opening, or of a
// pause or resume that was asked for on the way, are let go of in the end by their own thread, and nothing is left open
// for the sanitizers to find.
TEST(Speakers, ClosedAtAnyMomentTheyAreLetGoOfOnAThreadOfTheirOwn) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  for (const bool pausing : {false, true}) {
    for (const auto after : {0ms, 1ms, 5ms, 20ms, 100ms}) {
      Audio::OpenSpeakers();
      std::this_thread::sleep_for(after);
      Audio::Update(0);
      if (pausing) {
        Audio::SetPaused(true);
        Audio::SetPaused(false);
        Audio::Update(0);
        Audio::SetPaused(true);
      }
      Audio::Close();
      EXPECT_TRUE(Audio::SettlesWithin(5000ms)) << after.count() << " ms" << (pausing ? ", pausing" : "");
    }
  }
}

}  // namespace
}  // namespace engine
