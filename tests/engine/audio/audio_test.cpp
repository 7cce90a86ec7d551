/*
 * Plays clips from one source while a Stage moves the game clock. Some tests only ask whether the
 * source is playing and need no output; the others open the loopback first and measure the mix,
 * mostly as a ratio to one plain splash, so that they do not depend on how loud the clip is.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "support/log_watch.h"
#include "support/stage.h"

namespace engine {
namespace {

// The root mean square. An empty mix gives NaN, which fails each comparison.
float Loudness(const std::vector<float>& mix) {
  double sum = 0;
  for (const float sample : mix) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
}

class AudioTest : public testing::Test {
 protected:
  // How loud the next seconds are.
  float Listen(float seconds) {
    // Throws away what was mixed before, so that only the coming seconds are measured.
    Audio::TakeMix();
    stage.Wait(seconds);
    return Loudness(Audio::TakeMix());
  }

  float ListenToASplash() {
    source->PlayOneShot(splash);
    return Listen(1.2f);
  }

  boats::Stage stage;
  const Handle<AudioSource> source = Object::Create("Source").Add<AudioSource>();
  const AudioClip splash = AudioClip::Find("water/splash");
};

TEST_F(AudioTest, SourcesPlayByTheGameClockWithoutADevice) {
  source->clip = splash;
  source->pitch = 0.5f;
  source->Play();
  // At half pitch the clip lasts twice its length; the two checks lie a tenth of a second before
  // and after that end.
  stage.Wait(2 * splash.Length() - 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  stage.Wait(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->playOnEnable = true;
  source->object.SetActive(false);
  // An inactive source plays nothing, not even a single shot.
  source->PlayOneShot(splash);
  EXPECT_FALSE(source->IsPlaying());
  source->object.SetActive(true);
  stage.Wait(5);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsALoggedErrorAndPlaysNothing) {
  const boats::LogWatch log;
  source->PlayOneShot(AudioClip::Find("no/such"));
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumeAndTheLowPassFilterAreHeard) {
  Audio::OpenLoopback();
  const float plain = ListenToASplash();
  EXPECT_GT(plain, 0.02f);
  source->volume = 0.5f;
  EXPECT_NEAR(ListenToASplash() / plain, 0.5f, 0.05f);

  source->volume = 1;
  // On an object of its own the filter must leave the source alone, until wholeMix applies it to
  // everything.
  const auto filter = Object::Create("Elsewhere").Add<LowPassFilter>();
  filter->cutoffFrequency = 800;
  EXPECT_NEAR(ListenToASplash() / plain, 1, 0.05f);
  filter->wholeMix = true;
  EXPECT_LT(ListenToASplash() / plain, 0.8f);
}

TEST_F(AudioTest, AStreamedLoopSoundsPastItsEndAndStopsWithItsObject) {
  Audio::OpenLoopback();
  source->clip = AudioClip::Find("water/waves");
  source->loop = true;
  source->Play();
  // Quarter seconds, so that a gap where the loop starts over is not averaged away.
  for (float heard = 0; heard < source->clip.Length() + 3; heard += 0.25f) ASSERT_GT(Listen(0.25f), 0.003f) << heard;
  source->object.Destroy();
  // Gives the sound a moment to die down before silence is measured.
  Listen(0.2f);
  EXPECT_LT(Listen(0.2f), 0.0001f);
}

TEST_F(AudioTest, ManyCopiesOfAClipAtOnceAreNoLouderThanOne) {
  Audio::OpenLoopback();
  const float one = ListenToASplash();
  for (int i = 0; i < 300; ++i) source->PlayOneShot(splash);
  EXPECT_NEAR(ListenToASplash() / one, 1, 0.05f);
}

}  // namespace
}  // namespace engine
