#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/stage.h"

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

float Loudness(const std::vector<float>& mix) {
  double sum = 0;
  for (const float sample : mix) sum += sample * sample;
  return mix.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
}

void PlayASplash() { Object::Create("Source").Add<AudioSource>()->PlayOneShot(AudioClip::Find("water/splash")); }

// As when one App follows another in a process: the speakers that played in the first close on their own thread while
// the next plays into a loopback, which is heard all the same, whichever of the two is first at each step.
TEST(Speakers, ClosingOnTheirThreadTheyLeaveTheNextOutputAlone) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  for (int round = 0; round < 100; ++round) {
    {
      boats::Stage stage;
      Audio::OpenSpeakers();
      std::this_thread::sleep_for(std::chrono::milliseconds(round % 3));
      PlayASplash();
      stage.Wait(0.1f);
    }
    boats::Stage stage;
    Audio::OpenLoopback();
    PlayASplash();
    stage.Wait(0.3f);
    Audio::TakeMix();
    stage.Wait(0.5f);
    EXPECT_GT(Loudness(Audio::TakeMix()), 0.02f) << "round " << round;
    ASSERT_TRUE(Audio::SettlesWithin(5000ms));
  }
}

}  // namespace
}  // namespace engine
