/*
 * Follows a whole ride on the Tug, from leaving the boathouse through a halt at an island to the
 * finish and the photo.
 */
#include "support/island_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kRoad("Road", {"launch", "ride-morning", "finish", "photo"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortPirate});
  player.Await("the boat to leave the boathouse",
               [] { return TheBoat()->object.ActiveInHierarchy() && BoatPosition().x > 3; });
  // Reported before AwaitLaunch, while the launch is still going on.
  stop("launch");
  AwaitLaunch(player);
  PullUpAtIsland(player, 70);
  stop("ride-morning");
  SailToFinish(player);
  player.Wait(7.2f);
  stop("finish");
  AwaitPhoto(player);
  stop("photo");
});

}  // namespace
}  // namespace boats
