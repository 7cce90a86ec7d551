/*
 * Plays whole voyages from launch to finish. One suite sails two roads in a row with each boat,
 * first by dragging and then by holding the water; the other tows a boat roughly along the edges
 * of the world.
 */
#include <gtest/gtest.h>

#include "content/boats/boats.h"
#include "content/ride/world_layout.h"
#include "ride/road/finish.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

class Voyage : public testing::TestWithParam<int> {};

// Every boat gets a port and a shuffle of the road of its own.
TEST_P(Voyage, FinishesARoadByDraggingAndTheNextByHoldingTheWater) {
  // The parameter is the boat's index: boat 7 gets seed 107 and port 7 % 5 = 2.
  Player player({.seed = 100u + GetParam()});
  StartRide(player, {.boat = AllBoats().at(GetParam()).name, .port = static_cast<PortNameEnum>(GetParam() % 5)});
  SailToFinish(player, Steering::Drag);
  AwaitNextRoad(player);
  AwaitLaunch(player);
  SailToFinish(player, Steering::HoldWater);
}

// The boat's name becomes part of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryBoat, Voyage, testing::Range(0, static_cast<int>(AllBoats().size())),
                         [](const auto& boat) { return AllBoats()[boat.param].name; });

TEST(RoughVoyage, TheBoatGetsThroughAlongTheSeabedAndTheCeilingAndCannotLeaveByTheBack) {
  Player player;
  StartRide(player, {.boat = "Galleon"});
  const Rect world{{World::kLeftEnd, World::kFloorY - 1.8f}, {World::kRightEnd, World::kCeilingY}};
  player.afterFrame = [&] {
    // Throwing ends the test from inside any wait; a fatal assertion would merely leave this
    // lambda.
    if (!world.Contains(BoatPosition())) throw std::runtime_error("the boat has left the world");
  };
  const auto tow = [&](Vec2 screenShare, float seconds) {
    GrabBoat(player);
    player.MoveTo(Spot::OnScreen(screenShare), 0.3f);
    // Ends the pull early when something has caught the boat and made it untouchable.
    player.WaitUntil([] { return !TheBoat()->isTouchable; }, seconds);
    player.Release();
    player.Wait(1);  // A sling that has caught the boat shoots it off now.
  };

  for (const float height : {0.5f, 0.02f, 0.98f}) {
    tow({0.02f, height}, 4);
    player.Wait(4);
    EXPECT_TRUE(Spot::InWorld(BoatPosition()).IsOnScreen()) << "towed back at " << height;
  }
  // The limit of 12 pulls turns a stuck boat into a failure instead of an endless loop.
  for (int pull = 0; pull < 12 && BoatPosition().x < 500; ++pull) tow({0.9f, 0.02f}, 10);
  EXPECT_GT(BoatPosition().x, 500);
  for (int pull = 0; pull < 12 && !Finish::isFinish; ++pull) tow({0.9f, 0.98f}, 10);
  EXPECT_TRUE(Finish::isFinish);
}

}  // namespace
}  // namespace boats
