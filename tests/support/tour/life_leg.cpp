/*
 * Catches two passing sights of one ride: the gull and the fireworks after the finish.
 */
#include "ride/birds/bird_flying.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kLife("Life", {"gull", "fireworks"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortSeaport});
  AwaitLaunch(player);
  SailTo(player, 26);
  // The gull has arrived once it sits at its parent's origin.
  player.Await(
      "the gull", [] { return BirdFlying::instance->object.LocalPosition() == Vec3(0); }, 20);
  player.Wait(0.5f);
  stop("gull");
  SailToFinish(player);
  player.Wait(7.9f);
  stop("fireworks");
});

}  // namespace
}  // namespace boats
