/*
 * Runs each island game in kGames through one shared check of how an open island treats the boat
 * and a neighbouring attraction, and adds a crane case about a buoy and a speed strip. The
 * parameterized test starts a ride at the game's port, opens the island, lays a current over the
 * berth and leaves again. Both tests place the neighbour through PutAttraction, at kNextAttraction
 * from the island.
 */
#include <gtest/gtest.h>

#include "content/minigames/crane/crane_island.h"
#include "content/zones/zones.h"
#include "ride/boat/boat_float.h"
#include "ride/islands/seabed.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

using enum PortNameEnum;

// Where the nearest attraction can stand.
constexpr float kNextAttraction = 15.8f;

// Lays a zone on the road as a sand piece's play thing.
Object PutAttraction(Object zone, float x) {
  const Object piece = Object::Create("Sand", {x, 0});
  const Object variant = piece.AddChild("Garden");
  piece.Add<ChangeDecoration>()->decoration = {variant};
  // The zone hangs below the piece and its variant, so it drops out of the active hierarchy with
  // either of them.
  zone.SetParent(variant.AddChild(ChangeDecoration::entertainment));
  SetPositionX(zone, x);
  return zone;
}

struct GameRoad {
  const char* game;
  PortNameEnum port;
};

constexpr GameRoad kGames[] = {{"IslandFishing", PortPirate},
                               {"Crane", PortSeaport},
                               {"Trampoline", PortDino},
                               {"IslandPinata", PortDino},
                               {"IslandConstruction", PortSeaport},
                               {"IslandHelicopter", PortSeaport},
                               {"IslandPenguins", PortNorway}};

class IslandGame : public testing::TestWithParam<GameRoad> {};

TEST_P(IslandGame, TheBoatStaysAtItsBerthInACurrentAndTheNextAttractionKeepsOut) {
  Player player;
  StartRide(player, {.port = GetParam().port});
  const Object next =
      PutAttraction(MakeSpeedStrip(), FindIsland(GetParam().game)->object.Position().x + kNextAttraction);
  const float berth = VisitIsland(player, GetParam().game)->_boatPosition.Position().x;
  EXPECT_FALSE(next.ActiveInHierarchy());

  SetPositionX(MakeCurrent(), berth);
  player.Wait(2);
  EXPECT_NEAR(BoatPosition().x, berth, 0.3f);

  LeaveIsland(player);
  EXPECT_TRUE(next.ActiveInHierarchy());
  EXPECT_GT(BoatPosition().x, berth + 1) << "the boat is still held";
}

INSTANTIATE_TEST_SUITE_P(Games, IslandGame, testing::ValuesIn(kGames),
                         [](const auto& info) { return info.param.game; });

TEST(CraneIsland, NoBuoyHidesTheShipAndAStripThatIsPutAwayLeavesTheBoatItsOwnSpeed) {
  Player player;
  StartRide(player, {.port = PortSeaport});
  const float x = FindIsland("Crane")->object.Position().x;
  // The port's own crane goes first and only its x is kept, so that a new one can be set there
  // after the strip.
  FindIsland("Crane")->object.DestroyNow();
  const float ownForce = BoatFloat::instance->forceFactor;
  const Object strip = PutAttraction(MakeSpeedStrip(), x + kNextAttraction);
  const Object crane = Instantiate(CraneIsland());
  SetPositionX(crane, x);
  PutBoatAt(player, x + 7);
  player.Wait(0.5f);
  EXPECT_GT(strip.Part("Buoy").Position().x, strip.Position().x);
  // Without a boost here, the final comparison with ownForce would pass even if the strip never
  // touched the boat.
  ASSERT_GT(BoatFloat::instance->forceFactor, ownForce);

  crane.Get<Island>()->Open();
  player.Wait(1);
  EXPECT_EQ(BoatFloat::instance->forceFactor, ownForce);
}

}  // namespace
}  // namespace boats
