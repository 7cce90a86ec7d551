/*
 * Plays the penguin island with real touches: seating a penguin on a free spot, dropping it on a
 * taken one, throwing it out of view and closing the island at awkward moments. The fixture opens
 * the island and keeps the penguin with the hat, which every test moves.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "support/island_steps.h"
#include "support/penguin_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

class Penguins : public testing::Test {
 protected:
  Penguins() {
    StartRide(player, {.port = PortNameEnum::PortNorway});
    VisitIsland(player, "IslandPenguins");
    penguin = PenguinWith("hat");
  }

  bool Swims() const { return penguin->object.Get<Animator>()->GetBool("IsSwimming"); }

  // Drags to the top of the screen, then flicks sideways and lets go; side is 1 for right and -1
  // for left. Three seconds after the return begins the penguin should be about 15 units from the
  // camera on that same side.
  void ThrowOutOfView(float side) {
    player.Press(penguin);
    player.MoveTo(Spot::OnScreen({0.5f, 0.92f}), 0.3f);
    player.MoveTo(Spot::OnScreen({0.5f + side * 0.48f, 0.92f}), 0.2f);
    player.Release();
    ASSERT_TRUE(player.WaitUntil([&] { return penguin->isComingBack; }, 2));
    player.Wait(3);
    EXPECT_NEAR(penguin->GetDistanceWithCameraX(), side * 15, 0.5f);
  }

  Player player;
  Handle<PenguinDrag> penguin;
};

TEST_F(Penguins, OneMovesToAFreeSpotButFallsPastATakenOne) {
  const auto home = penguin->object.Parent().Get<PenguinDrop>();
  const auto spot = FreeSpots().at(0);
  SeatPenguin(player, penguin, spot);
  EXPECT_LT(Distance(penguin->object.Position2D(), spot->object.Position2D()), 0.01f);
  EXPECT_FALSE(home->IsTaken());

  CarryPenguin(player, penguin, PenguinWith("earmuffs"));
  player.Wait(4);
  EXPECT_TRUE(Swims());
  // Two spots are free at the start. Moving from home to a spot keeps it at two, and falling off
  // that spot makes three.
  EXPECT_EQ(FreeSpots().size(), 3u);
  SeatPenguin(player, penguin, home);
  EXPECT_FALSE(Swims());
}

TEST_F(Penguins, ALostOneSwimsBackFromItsSideUnlessItIsCaught) {
  const float homeX = penguin->object.Position().x;
  ThrowOutOfView(1);
  player.Wait(7.2f);
  EXPECT_FALSE(penguin->isComingBack);
  EXPECT_NEAR(penguin->object.Position().x, homeX, 0.7f);
  EXPECT_NEAR(penguin->object.Position().y, -1.3f, 0.6f);

  ThrowOutOfView(-1);
  player.Wait(3);
  const auto spot = FreeSpots().at(0);
  SeatPenguin(player, penguin, spot);
  // A swim that was not cancelled would carry the penguin off the spot during this second.
  player.Wait(1);
  EXPECT_LT(Distance(penguin->object.Position2D(), spot->object.Position2D()), 0.01f);
}

TEST_F(Penguins, ClosingAtAnyMomentPutsThemAllBack) {
  const Vec2 start = penguin->object.Position2D();
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"hopping in", [&] { CarryPenguin(player, penguin, FreeSpots().at(0)); }},
      {"held",
       [&] {
         player.Press(penguin);
         player.MoveTo(FreeSpots().at(0), 0.5f);
       }},
      {"swimming back", [&] { ThrowOutOfView(1); }},
  };
  for (const auto& [moment, reach] : moments) {
    SCOPED_TRACE(moment);
    reach();
    player.PressBack();
    player.Wait(0.6f);
    // In the "held" case the finger is still down when Back is pressed, and it must be lifted
    // before the next visit.
    if (Input::TouchCount() > 0) player.Release();
    VisitIsland(player, "IslandPenguins");
    EXPECT_LT(Distance(penguin->object.Position2D(), start), 0.01f);
    EXPECT_FALSE(penguin->IsTouching() || penguin->joint->Enabled() || Swims());
    EXPECT_EQ(FreeSpots().size(), 2u);
  }
  SeatPenguin(player, penguin, FreeSpots().at(0));
}

}  // namespace
}  // namespace boats
