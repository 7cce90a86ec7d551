/*
 * Runs particle systems through the stage's time and checks their counts, places and colours. Each
 * test sets up emitters of its own in the shared fixture, with rates and speeds from which the
 * expected result can be worked out by hand.
 */
#include "engine/particles/particle_system.h"

#include "../render/studio.h"

namespace boats {
namespace {

using Particles = Studio;

TEST_F(Particles, EmitByTimeAndLiveOnAfterStop) {
  const auto smoke = AddParticles({}, "");
  smoke->rateOverTime = 20;
  stage.Wait(2);
  EXPECT_NEAR(smoke->ParticleCount(), 20, 1);

  smoke->Pause();
  const float time = smoke->PlaybackTime();
  stage.Wait(2);
  smoke->Play();
  EXPECT_EQ(smoke->PlaybackTime(), time);

  // At 20 a second, 20 alive means that each lives for about a second. Half are left 0.5 s after
  // the stop and none after 1.1 s, and the system counts as playing until then.
  smoke->Stop();
  stage.Wait(0.5f);
  EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
  EXPECT_TRUE(smoke->IsPlaying());
  stage.Wait(0.6f);
  EXPECT_TRUE(smoke->IsStopped());
}

TEST_F(Particles, ABurstWaitsForPlayReachesChildrenAndCanBeRepeatedAtOnce) {
  const auto confetti = AddBurst({}, "", 7);
  const auto sparks = AddBurst(confetti->object, "", 3);
  stage.Frames(3);
  EXPECT_EQ(confetti->ParticleCount(), 0);
  for (const int times : {1, 2}) {
    confetti->Play();
    stage.Frames(3);
    // The first burst is still alive when the second is fired, so 7 becomes 14.
    EXPECT_EQ(confetti->ParticleCount(), 7 * times);
    EXPECT_EQ(sparks->ParticleCount(), 3 * times);
  }
  confetti->object.SetActive(false);
  EXPECT_EQ(sparks->ParticleCount(), 0);
}

TEST_F(Particles, ATrailStaysBehindUnlessLocalAndAJumpLeavesNone) {
  const auto wake = AddParticles({}, "");
  wake->rateOverDistance = 2;
  wake->startSpeed = 0;
  wake->startColor = kRed;
  stage.Frames();
  wake->object.SetPosition(Vec2(2, 0));
  stage.Frames();
  wake->object.SetPosition(Vec2(30, 0));
  stage.Frames();
  // 2 units at 2 a unit make 4; the jump of 28 would have added 56.
  EXPECT_EQ(wake->ParticleCount(), 4);
  EXPECT_THAT(ColorAt({1, 0}), LooksLike(kRed));

  wake->Clear();
  wake->worldSpace = false;
  wake->Emit(1);
  wake->object.SetPosition(Vec2(-2, 1));
  EXPECT_THAT(ColorAt({-2, 1}), LooksLike(kRed));
}

TEST_F(Particles, GravityPullsDownWhicheverWayTheEmitterIsTurned) {
  for (const bool worldSpace : {true, false}) {
    const auto drops = AddParticles({}, "");
    drops->object.SetAngle(-90);
    drops->worldSpace = worldSpace;
    drops->spread = 0;
    drops->startSpeed = 2;
    drops->gravity = 1;
    drops->Emit(1);
    stage.Wait(0.5f);
    // Turned by -90 it shoots to the right: 2 * 0.5 = 1 across, and 9.81 * 0.5 * 0.5 / 2 = 9.81 /
    // 8 down.
    EXPECT_LT(Distance(drops->Bounds().Center(), Vec2(1, -9.81f / 8)), 0.06f);
  }
}

TEST_F(Particles, PrewarmingFillsTheAirAtOnceUpToTheLimit) {
  const auto snow = AddParticles({}, "");
  snow->prewarm = true;
  snow->rateOverTime = 50;
  snow->startLifetime = 4;
  snow->maxParticles = 150;
  stage.Frames();
  // 50 a second for 4 seconds would be 200, so the limit decides.
  EXPECT_THAT(snow->ParticleCount(), testing::AllOf(testing::Gt(140), testing::Le(150)));
}

}  // namespace
}  // namespace boats
