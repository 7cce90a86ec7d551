/*
 * Sails a boat on a simulated open sea and checks how it floats, answers fingers, stays in the
 * world and leads the camera. A test builds an OpenSea, sends it presses, moves and releases, lets
 * time pass and then reads the boat's body and flags. Where an end state is not enough, the
 * afterFrame hook samples the whole stretch for a peak or a path. The tolerances belong to the
 * waits before them, so shortening a wait can fail a check that has nothing wrong with it.
 */
#include <gtest/gtest.h>

#include "content/ride/world_layout.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "ride/boat/boat_float.h"
#include "shell/camera/link_position_camera.h"
#include "support/open_sea.h"

namespace boats {
namespace {

// The greatest tilt either way over some seconds.
float GreatestTilt(OpenSea& sea, float seconds) {
  // Takes over the afterFrame hook, so a hook that the caller had set is lost.
  float tilt = 0;
  sea.afterFrame = [&] { tilt = std::max(tilt, std::abs(sea.boat->rigid->Rotation())); };
  sea.Wait(seconds);
  // The hook writes to the local tilt by reference and must be gone before this function returns.
  sea.afterFrame = nullptr;
  return tilt;
}

// The finger is still down on return, and the caller has to lift it with Release. With 0 seconds
// the tow ends as soon as the finger has arrived.
void Tow(OpenSea& sea, Vec2 screenShare, float seconds) {
  sea.Press(sea.boat);
  sea.MoveTo(Spot::OnScreen(screenShare), 0.3f);
  sea.Wait(seconds);
}

TEST(BoatDrive, FloatsLevelAtItsRideHeightWhereverItWasLaunched) {
  for (const bool isSubmarine : {false, true}) {
    OpenSea sea({.isSubmarine = isSubmarine});
    // On flat water the height can be held to 0.03.
    sea.sea.water->swell = 0;
    // With its rotation frozen the boat could not tilt, and the check below would prove nothing.
    sea.boat->rigid->freezeRotation = false;
    sea.Wait(4);
    EXPECT_NEAR(sea.BoatPosition().x, OpenSea::kStartX, 1);
    EXPECT_NEAR(sea.BoatPosition().y, sea.boat->yPosition, 0.03f);
    EXPECT_LT(GreatestTilt(sea, 1), 0.5f);
  }
}

TEST(BoatDrive, TheHerosLandingOnlyNudgesItFarDownTheRoad) {
  OpenSea sea;
  sea.sea.water->swell = 0;
  sea.boat->rigid->freezeRotation = false;
  sea.Wait(3);
  int jumps = 0;
  // The callback counts landings, which must come to exactly one. The boat refuses touches from
  // this call on and accepts them again by the end of the test.
  sea.boat->Run(OpenSea::kStartX + 3, sea.boat->yPosition, {Unowned(), [&] { ++jumps; }});
  EXPECT_FALSE(sea.boat->isTouchable);
  sea.Wait(1.9f);
  // The tilt has to be measured on a boat that is free to turn.
  ASSERT_FALSE(sea.boat->rigid->freezeRotation);
  EXPECT_LT(GreatestTilt(sea, 1.5f), 4);
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(sea.boat->isTouchable);
  EXPECT_FALSE(sea.boat->joint->Enabled());
}

TEST(BoatDrive, AFingerTowsFliesAndDivesItAndItAlwaysComesBackToTheSurface) {
  OpenSea sea;
  // Lifts the finger first, gives the boat 6 seconds to settle and then watches its tilt for 2
  // more.
  const auto expectAfloatAfterRelease = [&] {
    sea.Release();
    sea.Wait(6);
    EXPECT_NEAR(sea.BoatPosition().y, sea.boat->yPosition, 0.25f);
    EXPECT_LT(GreatestTilt(sea, 2), 5);
    EXPECT_FALSE(sea.boat->onSand || sea.boat->isUnderWater);
  };
  Tow(sea, {0.8f, 0.5f}, 3);
  EXPECT_GT(sea.boat->rigid->velocity.x, 10);
  EXPECT_NEAR(sea.boat->rigid->Rotation(), 5, 0.1f);
  expectAfloatAfterRelease();

  // Screen shares grow upwards: 0.95 lifts the boat into the air, 0.05 below takes it to the sand.
  Tow(sea, {0.5f, 0.95f}, 2);
  EXPECT_GT(sea.BoatPosition().y, 6);
  expectAfloatAfterRelease();

  // No extra wait here, so that WaitUntil catches the moment of touching the sand.
  Tow(sea, {0.55f, 0.05f}, 0);
  EXPECT_TRUE(sea.WaitUntil([&] { return sea.boat->onSand; }, 2));
  EXPECT_TRUE(sea.boat->isUnderWater);
  EXPECT_FLOAT_EQ(sea.boat->joint->maxForce, 50);
  expectAfloatAfterRelease();
}

TEST(BoatDrive, OtherFingersDoNotDisturbADragOrAPush) {
  OpenSea sea;
  Tow(sea, {0.5f, 0.7f}, 0.2f);
  // The last argument is the finger. Finger 1 presses the towed boat, wanders astern and lifts,
  // and the drag must stay with the first finger.
  sea.Press(sea.boat, 1);
  sea.MoveTo(kWaterAstern, 0.5f, 1);
  sea.Release(1);
  EXPECT_TRUE(sea.boat->isDraging);
  EXPECT_NEAR(sea.BoatPosition().x, OpenSea::kStartX, 2);
  sea.Release();
  sea.Wait(4);

  sea.Press(kWaterAhead);
  // The second finger asks for the opposite direction, yet the boat must still be driven ahead by
  // the first.
  sea.Press(kWaterAstern, 1);
  sea.Wait(1);
  sea.Release(1);
  sea.Wait(1);
  EXPECT_GT(sea.boat->rigid->velocity.x, 8);
}

TEST(BoatDrive, HoldingTheWaterPushesEitherWayAndATapBrakesAndSplashes) {
  OpenSea sea;
  sea.Hold(kWaterAstern, 3);
  EXPECT_NEAR(sea.boat->rigid->velocity.x, -9.5f, 1.5f);
  sea.Hold(kWaterAhead, 4);
  EXPECT_NEAR(sea.boat->rigid->velocity.x, 9.5f, 1.5f);

  // The boat runs at 8 to 11 here, so falling below 1.2 within two frames is braking and not mere
  // drag.
  sea.Tap(kWaterAhead);
  sea.Frames(2);
  EXPECT_LT(sea.boat->rigid->velocity.x, 1.2f);
  EXPECT_GT(sea.sea.water->tapParticles->ParticleCount(), 0);
  EXPECT_EQ(sea.sea.water->splashClips.front().TimesPlayed(), 1);
}

TEST(BoatDrive, APushEndsWhenAPopupSwitchesItOffUnderTheFinger) {
  OpenSea sea;
  sea.Press(kWaterAhead);
  sea.Wait(1);
  BoatFloat::instance->SetEnabled(false);
  sea.Frames(2);
  // The finger lifts while the component is off, so the end of the push cannot depend on seeing
  // this release.
  sea.Release();
  BoatFloat::instance->SetEnabled(true);
  sea.Wait(5);
  EXPECT_LT(sea.boat->rigid->velocity.x, 0.5f);
  EXPECT_FALSE(sea.boat->rigid->freezeRotation) << "it would lie stiff on the waves";
}

TEST(BoatDrive, NoThrowTakesItOutOfTheWorld) {
  OpenSea sea;
  const Rect world{{World::kLeftEnd, World::kFloorY}, {World::kRightEnd, World::kCeilingY}};
  // Starts 6 inside either end and throws in eight directions. At 95 for 1.5 seconds an unhindered
  // boat would cover about 142, far past the border.
  for (const Vec2& start : {Vec2(World::kLeftEnd + 6, 0), Vec2(World::kRightEnd - 6, 10)}) {
    for (float angle = 0; angle < 360; angle += 45) {
      sea.boat->object.SetPosition(start);
      sea.boat->rigid->velocity = Rotated({95, 0}, angle);
      EXPECT_FALSE(sea.WaitUntil([&] { return !world.Contains(sea.BoatPosition()); }, 1.5f)) << angle;
    }
  }
}

TEST(BoatDrive, TheCameraLooksAheadOfAPushBehindATowAndTowardsAnIslandAtRest) {
  OpenSea sea;
  // Positive when the camera is ahead of the boat, negative when it trails.
  const auto lookAhead = [&] { return Camera::Main()->object.Position().x - sea.BoatPosition().x; };
  sea.Hold(kWaterAhead, 5);
  EXPECT_NEAR(lookAhead(), 3, 0.1f);

  Tow(sea, {0.85f, 0.5f}, 5);
  EXPECT_NEAR(lookAhead(), -0.75f, 0.1f);
  sea.Release();
  sea.Wait(6);

  const Object island = Object::Create("Island", sea.BoatPosition() + Vec2(5, 0));
  LinkPositionCamera::Instance->_targetIsland = island;
  sea.Wait(5);
  EXPECT_NEAR(Camera::Main()->object.Position().x, island.Position().x, 0.1f);
}

// Steps of 0.02 s drawn at 60 frames a second would show as a standstill in every sixth frame.
TEST(BoatDrive, BoatAndCameraMoveWithoutJudder) {
  for (const bool towed : {false, true}) {
    OpenSea sea;
    sea.Press(towed ? Spot(sea.boat) : kWaterAhead);
    sea.MoveTo(Spot::OnScreen({0.85f, 0.5f}), 0.3f);
    // The speed must be steady before sampling, as speeding up would count as jerk.
    sea.Wait(3);
    std::vector<Vec2> places;  // Of the boat and of the camera.
    sea.afterFrame = [&] { places.emplace_back(sea.BoatPosition().x, Camera::Main()->object.Position().x); };
    sea.Wait(3);
    // A jerk compares two steps and so needs three places.
    for (size_t i = 2; i < places.size(); ++i) {
      // In these vectors x is the boat's and y the camera's, so one length covers the jerk of
      // both. At a speed of 9.5 a frame moves the boat by about 0.16; a standstill would give a
      // step of 0 and a jerk of 0.16, failing both checks.
      const Vec2 step = places[i] - places[i - 1], jerk = step - (places[i - 1] - places[i - 2]);
      ASSERT_GT(step.x, 0.1f);
      ASSERT_LT(Length(jerk), 0.01f) << "frame " << i;
    }
  }
}

}  // namespace
}  // namespace boats
