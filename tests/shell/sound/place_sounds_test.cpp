/*
 * Moves a boat in and out of a place and checks the sounds tied to it: a loop faded by a trigger
 * zone, pitch and volume set by distance, and clips set off by particles. The fixture puts a 4 by
 * 4 trigger at the origin and the boat 20 units away, and MoveBoat lets three frames pass so that
 * the move is noticed. Pops are counted from the start of the test, because the clip's own counter
 * may already be above zero.
 */
#include <gtest/gtest.h>

#include "common/constants_boat.h"
#include "content/sound/sounds.h"
#include "engine/physics/physics.h"
#include "shell/sound/particle_sounds.h"
#include "shell/sound/zone_sounds.h"
#include "support/stage.h"

namespace boats {
namespace {

class PlaceSounds : public testing::Test {
 protected:
  PlaceSounds() {
    const BuildScope scope;
    AddSoundManagers(Object::Create("Managers"));
    boat.SetTag(ConstantsBoat::boatTag);
    boat.Add<Rigidbody>()->SetKinematic(true);
    AddBox(boat, {1, 1});
    AddBoxTrigger(place, {4, 4});
  }

  void MoveBoat(Vec2 to) {
    boat.SetPosition(to);
    stage.Frames(3);
  }

  // Particles that live until the test removes them.
  Handle<ParticleSystem> AddLastingParticles() {
    const auto system = place.Add<ParticleSystem>();
    system->startLifetime = system->duration = 100;
    return system;
  }

  int Pops() const { return pop.TimesPlayed() - popsBefore; }

  static constexpr Vec2 kInside{0, 0}, kOutside{20, 0};
  Stage stage;
  const Object boat = Object::Create("Boat", kOutside);
  const Object place = Object::Create("Place");
  const AudioClip pop = AudioClip::Find("ui/pop");
  const int popsBefore = pop.TimesPlayed();
};

TEST_F(PlaceSounds, AZoneLeftMidwayFadesOutFromWhereItWasAndComingBackCallsThatOff) {
  const auto source = AddLoop(place, "sky/rain");
  const auto zone = place.Add<OnTriggerSoundController>();
  zone->_source = source;
  zone->_duration = 2;
  stage.Frames(3);
  EXPECT_FALSE(source->IsPlaying());

  MoveBoat(kInside);
  stage.Wait(0.5f);
  const float reached = source->volume;
  MoveBoat(kOutside);
  // Three frames of fading have passed since reached was read, and the tolerance allows for them;
  // a fade that started from full volume would miss it.
  EXPECT_NEAR(source->volume, reached, 0.1f);
  stage.Wait(1.1f);
  EXPECT_FALSE(source->IsPlaying());

  // The last entry has to cancel the fade out begun by the exit before it, or the loop would stop
  // with the boat back inside.
  for (const Vec2& to : {kInside, kOutside, kInside}) MoveBoat(to);
  stage.Wait(2.1f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->volume, 1);
}

TEST_F(PlaceSounds, PitchAndVolumeFollowTheDistance) {
  const auto source = place.Add<AudioSource>();
  const auto pitch = place.Add<AddPitchOverDistance>();
  const auto volume = place.Add<AddVolumeOverDistance>();
  pitch->source = volume->source = source;
  pitch->target = volume->target = boat;
  pitch->maxSoundPosition = volume->maxVolumePosition = place;
  MoveBoat(kInside);
  EXPECT_FLOAT_EQ(source->volume, volume->startVolume);
  volume->SetTargetIsNull(true);

  // The values fit 0.9 minus 0.1 per unit of distance, held between 0.2 and 0.7: 4 gives 0.5, 5
  // gives 0.4, 0 gives 0.7 and 50 gives 0.2. Left and right count alike. Vertically, 4 units above
  // still lowers the volume to 0.5 but leaves the pitch at 0.7.
  const struct {
    bool horizontal;
    Vec2 boat;
    float pitch, volume;
  } kCases[] = {{true, {0, 9}, 0.7f, 0.7f},  {true, {4, 0}, 0.5f, 0.5f},   {true, {-5, 0}, 0.4f, 0.4f},
                {true, {50, 0}, 0.2f, 0.2f}, {false, {9, -4}, 0.5f, 0.5f}, {false, {9, 4}, 0.7f, 0.5f}};
  for (const auto& expected : kCases) {
    pitch->horizontalDistance = volume->horizontalDistance = expected.horizontal;
    MoveBoat(expected.boat);
    EXPECT_FLOAT_EQ(source->pitch, expected.pitch);
    EXPECT_FLOAT_EQ(source->volume, expected.volume);
  }
}

TEST_F(PlaceSounds, DeathsSoundOneByOneAndBirthsOncePerStepButOnlyNearTheBoat) {
  const AudioClip birth = AudioClip::Find("ui/tap");
  const int birthsBefore = birth.TimesPlayed();
  const auto system = AddLastingParticles();
  AddSound(place, "ui/pop");
  place.Add<ParticlesOnCollisionSound>();
  place.Add<AudioSource>();
  place.Add<ParticlesSoundOnBirthDeath>()->_birthSoundClips = {birth};
  // Only the middle round is near the boat. Its 20 particles die in one Clear and give 20 pops,
  // while their joint birth gives one tap.
  for (const Vec2& to : {kOutside, kInside, kOutside}) {
    MoveBoat(to);
    system->Emit(20);
    stage.Frames(3);
    system->Clear();
    stage.Frames(3);
  }
  EXPECT_EQ(Pops(), 20);
  EXPECT_EQ(birth.TimesPlayed() - birthsBefore, 1);
}

TEST_F(PlaceSounds, AGrowingCrowdSoundsAtEachThreshold) {
  const auto system = AddLastingParticles();
  {
    const BuildScope scope;
    const auto sound = place.Add<ParticlesSound>();
    sound->audioClip = {pop};
    sound->particlesNeedForPlaySound = 10;
    sound->particlesCountForNextStep = 5;
  }
  std::vector<int> soundedAt;
  for (int count = 1; count <= 22; ++count) {
    system->Emit(1);
    stage.Frames(2);
    if (Pops() > std::ssize(soundedAt)) soundedAt.push_back(count);
  }
  // The first sound comes at 10 particles, the second at 11, and from there each needs 5 more. The
  // next would be at 26, beyond the 22 emitted.
  EXPECT_EQ(soundedAt, (std::vector{10, 11, 16, 21}));
}

TEST_F(PlaceSounds, ALoopingEffectSoundsOnceEachRound) {
  place.Add<ParticleSystem>()->duration = 1;
  place.Add<ParticlesSound>()->audioClip = {pop};
  stage.Wait(3.5f);
  // Rounds of one second start at 0, 1, 2 and 3 seconds, so 3.5 seconds hold four.
  EXPECT_EQ(Pops(), 4);
}

}  // namespace
}  // namespace boats
