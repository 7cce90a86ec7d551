/*
 * Plays sounds, engine loops and music through their components and checks how often clips start,
 * what is still playing and at what volume. Most sounds go through one shared player, which tests
 * reach through its static instance, and a few use a source of their own. The managers and the
 * shared thing are kept across loads, since one test changes scenes under them.
 */
#include <gtest/gtest.h>

#include "content/boats/boat_body.h"
#include "content/heroes/heroes.h"
#include "content/ride/sea.h"
#include "content/sound/sounds.h"
#include "engine/water/water.h"
#include "shell/scenes/scene_transition.h"
#include "shell/sound/loop_sound.h"
#include "shell/sound/music_player.h"
#include "shell/sound/sounds_player.h"
#include "shell/sound/source_players.h"
#include "support/stage.h"

namespace boats {
namespace {

// Counts a clip's plays from its own making on.
struct Plays {
  int operator()() const { return clip.TimesPlayed() - before; }

  AudioClip clip;
  // Reads clip, so clip must stay declared first: members are initialised in the order of their
  // declaration.
  int before = clip.TimesPlayed();
};

class SoundTest : public testing::Test {
 protected:
  SoundTest() {
    const Object managers = Object::Create("Managers");
    managers.KeepAcrossLoads();
    const BuildScope scope;
    AddSoundManagers(managers);
    thing.KeepAcrossLoads();
  }

  Stage stage{{.scenes = {{"Dry", [] {}}, {"Wet", [] { Object::Create("Sea").Add<Water>(); }}}}};
  const Object thing = Object::Create("Thing");
  const Plays pops{AudioClip::Find("ui/pop")};
  const Plays splashes{AudioClip::Find("water/splash")};
};

TEST_F(SoundTest, ADelayedSoundPlaysOncePerDelay) {
  const auto sound = AddSound(thing, "ui/pop");
  sound->delay = 1;
  // The calls come at 0, 0.4, 0.8, 1.2 and 1.6 seconds. With at least a second between plays,
  // those at 0 and 1.2 sound.
  for (int i = 0; i < 5; ++i) {
    sound->PlaySoundWDelay();
    stage.Wait(0.4f);
  }
  EXPECT_EQ(pops(), 2);
}

TEST_F(SoundTest, ChoosesWithinItsClipsAndPassesOverWhatIsMissing) {
  const auto sound = AddSound(thing, "ui/pop");
  sound->PlayRandomSound();
  sound->clips = {{}, splashes.clip, pops.clip};
  // The upper bound is exclusive, so all 20 picks are index 1, the splash; the empty range from 2
  // to 2 gives index 2, the pop.
  for (int i = 0; i < 20; ++i) sound->PlayRandomSoundIn(1, 2);
  sound->PlayRandomSoundIn(2, 2);
  for (const int nothing : {-1, 0, 3}) sound->PlaySoundClip(nothing);
  SoundsPlayer::instance->object.DestroyNow();
  sound->PlaySound();
  sound->StopSoundClip();
  EXPECT_EQ(pops(), 2);
  EXPECT_EQ(splashes(), 20);
}

TEST_F(SoundTest, StoppingASoundCutsTheSharedSourceButNotOthers) {
  const auto ownSource = thing.Add<AudioSource>();
  // The sound sits on a child without a source, so it plays through the one on its parent.
  const auto own = thing.AddChild("Child").Add<SoundWithSource>();
  own->clip = splashes.clip;
  own->PlaySound();
  SoundsPlayer::Play(splashes.clip);
  thing.Add<Sound>()->StopSoundClip();
  EXPECT_FALSE(SoundsPlayer::instance->object.Get<AudioSource>()->IsPlaying());
  EXPECT_TRUE(ownSource->IsPlaying());
}

TEST_F(SoundTest, TheWaterOfALaterSceneSplashesOnceWhileThePlayerIsOn) {
  Scenes::Load("Wet");
  Scenes::Load("Dry", LoadMode::Additive);
  stage.Frames(3);
  for (const bool enabled : {true, false, true}) {
    SoundsPlayer::instance->SetEnabled(enabled);
    FindComponent<Water>()->onSplashSound.Raise(splashes.clip, 1);
  }
  EXPECT_EQ(splashes(), 2);
}

TEST_F(SoundTest, AnEngineGlidesOnlyBetweenTheRidesLoadAndTheGarages) {
  const auto source = AddLoop(thing, "boat/putter_idle", 0);
  const auto engine = thing.Add<LoopSound>();
  engine->_source = source;
  engine->_fastVolume = 1;
  engine->FastMode();
  stage.Wait(1);
  EXPECT_EQ(source->volume, 0);

  for (int visit = 0; visit < 2; ++visit) {
    SceneTransition::onBoatsLoaded.Raise();
    stage.Wait(1);
    // Fifty steps a second each close 2 percent of the gap to the fast volume: 1 - 0.98^50 is
    // about 0.64. The second visit expects the same, so the volume has to start from zero again.
    EXPECT_NEAR(source->volume, 1 - std::pow(0.98f, 50.f), 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    SceneTransition::onMiniGameLoadStart.Raise();
    stage.Wait(1);
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(SoundTest, EverythingIsMuffledOnlyWhileTheHerosHeadIsUnderWater) {
  stage.Frames();
  MakeSea();
  const Object boat = AddBoatBody(Object::Create("Boat"))->object;
  BoatDrag::instance = boat.Get<BoatDrag>();
  BoatDrag::instance->ResetComponents();
  const Object hero = Instantiate(HeroTemplate(GarageNameEnum::GaragePirate));
  const auto cutoffAt = [&](float boatY, float heroY) {
    for (int frame = 0; frame < 70; ++frame) {
      // Set again before every frame, so that nothing else that moves the two can carry them off.
      boat.SetPosition(Vec2(0, boatY));
      hero.SetPosition(Vec2(0, heroY));
      stage.Frames();
    }
    return LowPassFilter::CutoffFor(thing);
  };
  EXPECT_EQ(cutoffAt(-3, -1), 22000);
  EXPECT_EQ(cutoffAt(-5, -3), 2200);
  // The hero is as low as in the check above, but with the boat raised the sound is clear, so the
  // boat's height counts too.
  EXPECT_EQ(cutoffAt(3, -3), 22000);
}

TEST_F(SoundTest, ThePlaylistGoesRoundUntilItFadesOut) {
  const auto music = MusicPlayer::instance;
  music->musicSongs = {splashes.clip, {}, pops.clip};
  stage.Wait(5);
  // About ten plays in five seconds, shared evenly by the two songs; the empty entry between them
  // is passed over.
  EXPECT_NEAR(splashes(), 5, 1);
  EXPECT_NEAR(pops(), splashes(), 1);

  music->MusicFadeOut();
  stage.Wait(1.6f);
  const int played = pops() + splashes();
  stage.Wait(2);
  EXPECT_EQ(pops() + splashes(), played);
}

TEST_F(SoundTest, NextSongHoldsThePlaylistUntilItIsSwitched) {
  const auto music = MusicPlayer::instance;
  music->musicSongs = {splashes.clip};
  music->nextSong = true;
  stage.Wait(2);
  EXPECT_EQ(splashes(), 1);
  music->SwitchSong();
  stage.Wait(1);
  EXPECT_EQ(splashes(), 3);
}

TEST_F(SoundTest, LeavingAnIslandMidwayBringsTheMusicBack) {
  const auto island = thing.Add<IslandMusicPlayer>();
  island->transitionDuration = 4;
  island->BoatEnter();
  stage.Wait(2);
  EXPECT_NEAR(MusicPlayer::instance->musicPlayer->volume, 0.75f, 0.02f);
  island->transitionDuration = 1;
  island->BoatExit();
  // Ends 5 seconds after the entry, past the 4 that its transition would have taken, so an entry
  // fade still running would show in the volume.
  stage.Wait(3);
  EXPECT_EQ(MusicPlayer::instance->musicPlayer->volume, 1);
}

}  // namespace
}  // namespace boats
