#include "minigames/crane/ship_container.h"
#include "support/crane_steps.h"
#include "support/island_round.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const IslandRound kRound("Crane", [](Player& player) {
  LoadBlockByTaps(player, -1);
  // A toy that floats before the hull takes a swipe, and is dragged out of the way by it.
  for (int swipes = 0; swipes < 3; ++swipes) {
    SwipeShip(player);
    if (player.WaitUntil([] { return TheCraneHook()->shipContainer->isShipSail; }, 1)) return;
  }
  throw std::runtime_error("the ship does not sail");
});

const TourLeg kCrane("Crane", {"crane"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.port = PortNameEnum::PortSeaport});
  AwaitLaunch(player);
  SailToIsland(player, "Crane");
  for (const float x : {-2.3f, 0.7f}) LoadBlockByTaps(player, x);
  FetchBlockByTap(player);
  player.Press(TheCraneHook());
  player.MoveTo(Spot(TheCraneHook()->shipContainer).Offset({-1, 1.6f}), 1);
  stop("crane");
  player.Release();
  LeaveIsland(player);
});

}  // namespace
}  // namespace boats
