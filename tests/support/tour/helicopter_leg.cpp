/*
 * Flies the helicopter of one island, once as a tour leg with a low and a high stop, and once as a
 * short round that ends as soon as the climb is proven.
 */
#include "support/flying_steps.h"
#include "support/island_round.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kHelicopter("Helicopter", {"helicopter", "helicopter-high"}, [](Player& player, const TourStop& stop) {
  StartRide(player, {.port = PortNameEnum::PortSeaport});
  VisitIsland(player, "IslandHelicopter");
  SteerHelicopter(player, Spot::OnScreen({0.7f, 0.62f}), 0.6f);
  stop("helicopter");
  player.MoveTo(Spot::OnScreen({0.65f, 0.85f}), 0.5f);
  player.Wait(3);
  stop("helicopter-high");
  LandHelicopter(player);
});

const IslandRound kRound("IslandHelicopter", [](Player& player) {
  const float start = TheHelicopter().Position().y;
  SteerHelicopter(player, Spot::OnScreen({0.5f, 0.9f}), 1);
  // The height is relative: from a start at 2, the helicopter must rise above 6.
  player.Await("the climb", [start] { return TheHelicopter().Position().y > start + 4; });
  player.Release();
});

}  // namespace
}  // namespace boats
