#include "support/fishing_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

void SailToIsland(Player& player, std::string_view name, const RideChoice& choice) {
  ReachRide(player, choice);
  AwaitLaunch(player);
  const Handle<Island> island = FindIsland(name);
  SailTo(player, island->object.Position().x - 10);
  player.Tap(Spot::OnScreen({0.1f, 0.3f}));  // A tap on the water brakes.
  player.Wait(1.5f);
  OpenIsland(player, island);
}

const TourLeg kFishing("Fishing", {"fishing"}, [](Player& player, const TourStop& stop) {
  SailToIsland(player, "IslandFishing", {.boat = "Tug", .port = PortNameEnum::PortPirate});
  HookSwimmer(player, false);
  HookSwimmer(player, false);
  player.Wait(0.2f);
  stop("fishing");
  LeaveIsland(player);
});

const TourLeg kPinata("Pinata", {"pinata"}, [](Player& player, const TourStop& stop) {
  constexpr int kHitsToSuperHit = 12;
  SailToIsland(player, "IslandPinata", {.boat = "Tug", .port = PortNameEnum::PortDino});
  for (int hit = 0; hit < kHitsToSuperHit; ++hit) {
    player.Tap("PinataTarget");
    player.Wait(0.25f);
  }
  player.Wait(0.1f);
  stop("pinata");
  LeaveIsland(player);
});

}  // namespace
}  // namespace boats
