/*
 * Sails to the lighthouse island, taps its hut and reports the stop 0.4 later, before the boat
 * leaves the island again.
 */
#include "support/island_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kIsland("Island", {"island-open"}, [](Player& player, const TourStop& stop) {
  ReachRide(player);
  AwaitLaunch(player);
  const Handle<Island> island = SailToIsland(player, "IslandLighthouse");
  player.Tap(island->object.Part("hut"));
  player.Wait(0.4f);
  stop("island-open");
  LeaveIsland(player);
});

}  // namespace
}  // namespace boats
