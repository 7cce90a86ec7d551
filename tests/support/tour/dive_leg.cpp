#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kDive("Dive", {"underwater"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Submarine", .port = PortNameEnum::PortNorway});
  AwaitLaunch(player);
  SailTo(player, 40);
  player.Await("the boat to be free", [] { return TheBoat()->isTouchable; });
  player.Press(Spot::InWorld(BoatPosition() + Vec2(0, 1)));  // Above any toy that floats before the hull.
  player.MoveTo(Spot::OnScreen({0.55f, 0.2f}), 0.5f);
  player.Await("the dive", [] { return BoatPosition().y < -4.2f; });
  stop("underwater");
});

}  // namespace
}  // namespace boats
