/*
 * Two legs that each ride the Tug to one island, hook or hit what is there, report a stop and then
 * leave the island.
 */
#include "support/fishing_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kFishing("Fishing", {"fishing"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortPirate});
  AwaitLaunch(player);
  SailToIsland(player, "IslandFishing");
  HookSwimmer(player, false);
  HookSwimmer(player, false);
  player.Wait(0.2f);
  stop("fishing");
  LeaveIsland(player);
});

const TourLeg kPinata("Pinata", {"pinata"}, [](Player& player, const TourStop& stop) {
  constexpr int kHitsToSuperHit = 12;
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortDino});
  AwaitLaunch(player);
  SailToIsland(player, "IslandPinata");
  for (int hit = 0; hit < kHitsToSuperHit; ++hit) {
    player.Tap("PinataTarget");
    player.Wait(0.25f);
  }
  // With the wait inside the loop, the stop comes 0.35 after the twelfth tap, not 0.1.
  player.Wait(0.1f);
  stop("pinata");
  LeaveIsland(player);
});

}  // namespace
}  // namespace boats
