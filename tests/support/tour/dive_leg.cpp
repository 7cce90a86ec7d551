#include "ride/road/finish.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

bool IsDeep() { return BoatPosition().y < -4.2f; }

// False where a sand bank or a bubble is in the way. After a dive the finger stays down.
bool Dive(Player& player) {
  GrabBoat(player);
  player.MoveTo(Spot::OnScreen({0.55f, 0.2f}), 0.5f);
  if (player.WaitUntil(IsDeep, 3)) return true;
  player.Release();
  return false;
}

const TourLeg kDive("Dive", {"underwater"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Submarine", .port = PortNameEnum::PortNorway});
  AwaitLaunch(player);
  do {
    SailTo(player, BoatPosition().x + 30);
  } while (!Dive(player) && !Finish::isFinish);
  player.Await("the dive", IsDeep, 0);
  stop("underwater");
});

}  // namespace
}  // namespace boats
