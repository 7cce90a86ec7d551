/*
 * Flies a helicopter by touch and checks its climb, its limits, the gusts and both ways of ending
 * the flight, by landing or by closing the island. The constructor opens the island before each
 * test. ExpectTheRideIsBack gathers the camera, ceiling and hero settings that a finished flight
 * has to hand back to the ride.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/helicopter/helicopter_hero.h"
#include "ride/hero/hero.h"
#include "ride/road/boat_scene_controller.h"
#include "shell/camera/link_position_camera.h"
#include "support/flying_steps.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

class Helicopter : public testing::Test {
 protected:
  Helicopter() {
    StartRide(player, {.port = PortNameEnum::PortSeaport});
    VisitIsland(player, "IslandHelicopter");
  }

  static Vec2 CameraPosition() { return Camera::Main()->object.Position2D(); }

  static void ExpectTheRideIsBack() {
    const auto camera = LinkPositionCamera::Instance;
    EXPECT_EQ(camera->target, TheBoat()->object);
    EXPECT_TRUE(camera->x);
    // Limits, parallax and size are compared exactly, so a camera still easing towards its old
    // settings fails.
    EXPECT_EQ(camera->yLimitMinMax, Vec2(-6.5f, 10));
    EXPECT_EQ(camera->yParallax, 0.5f);
    EXPECT_EQ(Camera::Main()->orthographicSize, 7);
    EXPECT_TRUE(BoatSceneController::instance->topCollider.ActiveSelf());
    EXPECT_TRUE(Hero::instance->object.ActiveSelf());
    EXPECT_FALSE(FindComponent<HelicopterHero>()->hero.ActiveSelf());
  }

  Player player;
};

TEST_F(Helicopter, FliesAboveTheCeilingAndLands) {
  EXPECT_FALSE(Hero::instance->object.ActiveSelf());
  const float cameraX = CameraPosition().x;
  SteerHelicopter(player, Spot::OnScreen({0.8f, 0.99f}), 0.5f);
  player.Wait(6);
  EXPECT_GT(TheHelicopter().Position().y, 18);
  EXPECT_GT(CameraPosition().y, 14);
  // In flight the camera follows upwards only; its x must not have moved at all.
  EXPECT_EQ(CameraPosition().x, cameraX);
  LandHelicopter(player);
  player.Wait(1);
  ExpectTheRideIsBack();
}

TEST_F(Helicopter, StaysInViewHoweverItIsFlung) {
  const std::pair<Vec2, Vec2> flings[] = {{{960, 720}, {60, 0}}, {{1680, 720}, {-60, 0}}, {{960, 720}, {0, 60}}};
  for (const auto& [screen, velocity] : flings) {
    player.Resize(screen.x, screen.y);
    TheHelicopter().Get<Rigidbody>()->velocity = velocity;
    // The wait looks for the moment when the helicopter is out of view. Its running out after 0.9
    // seconds is the success.
    EXPECT_FALSE(player.WaitUntil([] { return !Spot(TheHelicopter()).IsOnScreen(); }, 0.9f));
  }
}

TEST_F(Helicopter, EachTouchDownNeedsItsOwnHalfSecond) {
  const Spot onThePad = Spot(FindObject("HelicopterExit")).Offset({0, 1});
  const auto body = TheHelicopter().Get<Rigidbody>();
  player.Press(TheHelicopter());
  for (int visit = 0; visit < 3; ++visit) {
    player.MoveTo(onThePad, 0.3f);
    player.Await("the touch-down", [body] { return !body->Contacts().empty(); });
    // Each visit stays on the pad for about 0.15 seconds, less than the half second needed to
    // land. A timer left running from one contact would end the flight during the second spent in
    // the air.
    player.Wait(0.15f);
    player.MoveTo(onThePad.Offset({0, 4}));
    player.Wait(1);
  }
  EXPECT_TRUE(Island::opened);
}

TEST_F(Helicopter, ClosingInMidFlightEndsTheSteeringAndTheGusts) {
  SteerHelicopter(player, Spot::OnScreen({0.6f, 0.9f}), 0.2f);
  player.PressBack();
  player.Wait(0.2f);
  // The finger is still down at this point, so it is the closing that has to switch off the
  // steering joint.
  EXPECT_FALSE(TheHelicopter().Get<TargetJoint>()->Enabled());
  player.Release();

  // The old flight's first gust would come within the new one's first second.
  const auto island = FindIsland("IslandHelicopter");
  island->Open();
  player.Wait(1.8f);
  // At 1.8 seconds there must be no gust yet, and by 2.3 seconds there must have been one. Any
  // earlier motion would come from the first flight.
  EXPECT_NEAR(TheHelicopter().Get<Rigidbody>()->velocity.x, 0, 1e-3f);
  player.Wait(0.5f);
  EXPECT_NE(TheHelicopter().Get<Rigidbody>()->velocity.x, 0);

  LeaveIsland(player);
  ExpectTheRideIsBack();
  // The flight ended in mid-air, yet the helicopter must be back in line with its pad for the next
  // visit.
  EXPECT_NEAR(TheHelicopter().Position().x, FindObject("HelicopterExit").Position().x, 0.01f);
}

}  // namespace
}  // namespace boats
