/*
 * Measures sound in decibels of full scale, first in the baked clips and then in the mix of a
 * running game. The clips are read from their files, while the names of those that loop are
 * collected from the game, so a clip is held to the limits for the way it is used. The tests on
 * the road sail, wait out the fades and then look at the mix or at the volume of the playlist.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_reader.h"
#include "engine/core/assets.h"
#include "ride/boat/boat_sounds.h"
#include "shell/sound/music_player.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

using Samples = std::vector<float>;

// The floor of 1e-6 makes silence -120 rather than minus infinity.
float Decibels(double level) { return static_cast<float>(20 * std::log10(std::max(level, 1e-6))); }

// The lowest sample is negated, since a wave may reach further down than up. There must be at
// least one sample.
float Peak(const Samples& samples) {
  const auto [least, most] = std::ranges::minmax(samples);
  return Decibels(std::max(-least, most));
}

float Rms(const Samples& samples) {
  return Decibels(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size()));
}

// The left channel of each baked clip, by its name.
std::map<std::string, Samples> AllClips() {
  const auto folder = AssetsFolder() / "sound";
  std::map<std::string, Samples> clips;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".ogg") continue;
    const auto stereo = OggReader(file).ReadAll();
    // The key is the path without its ending, as in "sky/rain" for sky/rain.ogg, which is the form
    // that the names of the loops are compared with.
    Samples& left = clips[file.path().lexically_relative(folder).replace_extension()];
    for (size_t i = 0; i < stereo.size(); i += OggReader::kChannels) left.push_back(stereo[i] / 32768.f);
  }
  return clips;
}

// What the ride and the templates play round and round.
std::set<std::string> LoopsInTheGame() {
  Player player;
  StartRide(player);
  const Object asleep = Object::Create("Samples");
  // Put to sleep before anything is placed under it, so that the copies do not start to play; the
  // searches below therefore include what is inactive.
  asleep.SetActive(false);
  for (const std::string& path : Resources::Paths()) Instantiate(Resources::Load(path), asleep);
  std::set<std::string> loops;
  for (const auto& source : FindComponents<AudioSource>(Include::Inactive)) {
    if (source->loop) loops.insert(source->clip.Name());
  }
  for (const auto& boat : FindComponents<BoatSounds>(Include::Inactive)) {
    loops.insert({boat->engineNormal.Name(), boat->engineAcceleration.Name(), boat->wind.Name()});
  }
  return loops;
}

// Repeated differences leave only the top of the spectrum, where soft sounds have next to nothing and a click has much.
float Harshness(Samples samples) {
  constexpr int kOrder = 6;
  for (int pass = 0; pass < kOrder; ++pass) {
    // Going upwards in place works because samples[i + 1] still holds the value of the pass
    // before. Halving keeps the result within the peak of the input. A jump from 0 to 1 comes out
    // of six passes as 10/64, about -16 dB, so the limit of -60 dB lets a jump of only about 0.006
    // through.
    for (size_t i = 0; i + 1 < samples.size(); ++i) samples[i] = (samples[i + 1] - samples[i]) / 2;
    samples.pop_back();
  }
  return Peak(samples);
}

// The last twelve samples followed by the first twelve, as they are heard when the clip starts
// over. The clip must have at least twelve.
Samples Seam(const Samples& clip) {
  constexpr int kReach = 12;
  Samples seam(clip.end() - kReach, clip.end());
  seam.insert(seam.end(), clip.begin(), clip.begin() + kReach);
  return seam;
}

// A failure is mended by the "mix" line of the clip's recipe.
TEST(SoundQuality, EveryClipKeepsItsLevelAndEveryLoopJoinsWithoutAClick) {
  const auto loops = LoopsInTheGame();
  // Were the loops not found, their clips would quietly be held to the looser limits of sounds
  // that play once.
  ASSERT_TRUE(loops.contains("sky/rain") && loops.contains("boat/putter_run"));
  for (const auto& [name, clip] : AllClips()) {
    SCOPED_TRACE(name);
    const bool isMusic = name.starts_with("music/") || name.ends_with("tune");
    const bool isLoop = loops.contains(name);
    EXPECT_LT(Peak(clip), isLoop && !isMusic ? -12.5f : -3);
    EXPECT_LT(Rms(clip), isMusic ? -21.5f : isLoop ? -26.5f : -14.5f);
    EXPECT_GT(Rms(clip), isMusic ? -26.5f : -36);
    if (isLoop || isMusic) {
      EXPECT_LT(Harshness(Seam(clip)), -60);
    }
  }
}

TEST(SoundQuality, ThePlaylistHasThreeLongTunes) {
  Player player;
  player.ReachMainMenu();
  EXPECT_GE(
      std::ranges::count_if(MusicPlayer::instance->musicSongs, [](AudioClip song) { return song.Length() >= 30; }), 3);
}

TEST(SoundQuality, AWholeRoadNeverNearsFullScaleAndLeavesNothingSounding) {
  Player player;
  StartRide(player, {.boat = "Speedboat", .port = PortNameEnum::PortPirate});
  player.Listen(0.1f);
  SailToFinish(player, Steering::Drag);
  AwaitPhoto(player);
  const Samples road = Audio::TakeMix();
  EXPECT_LT(Peak(road), -0.5f);
  EXPECT_NEAR(Rms(road), -24, 5);

  // The map is silent but for the playlist.
  player.JumpTo(ConstantsBoat::mapScene);
  MusicPlayer::instance->MusicFadeOut();
  // Four seconds for the fade to end, before the two that are measured.
  player.Listen(4);
  EXPECT_LT(Peak(player.Listen(2)), -70);
}

TEST(SoundQuality, AnIslandsTuneTakesOverFromThePlaylistUntilTheBoatOrTheSceneGoes) {
  Player player;
  JumpToRide(player);
  // A road may come without the fair, so up to twenty more are tried.
  for (int road = 0; road < 20 && !FindIsland("IslandFair"); ++road) JumpToRide(player);
  AwaitLaunch(player);
  const auto playlist = MusicPlayer::instance->musicPlayer;
  const Object fair = FindIsland("IslandFair")->object;
  const auto tune = fair.Part("BoatZone").Get<AudioSource>();
  const auto waitAt = [&](float x) {
    PutBoatAt(player, x);
    player.Wait(3);
  };

  waitAt(fair.Position().x);
  EXPECT_TRUE(tune->IsPlaying());
  EXPECT_LT(playlist->volume, 0.2f);
  waitAt(20);
  EXPECT_FALSE(tune->IsPlaying());
  EXPECT_EQ(playlist->volume, 1);

  // The second visit ends with a change of scene instead of the boat sailing off, and the playlist
  // must come back to full volume just the same.
  waitAt(fair.Position().x);
  player.JumpTo(ConstantsBoat::mapScene);
  player.Wait(2);
  EXPECT_EQ(playlist->volume, 1);
}

}  // namespace
}  // namespace boats
