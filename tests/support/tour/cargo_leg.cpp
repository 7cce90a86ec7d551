#include "ride/hero/hero.h"
#include "ride/hero/hero_eat.h"
#include "support/cargo_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

// Takes a toy or some food aboard, and back to the open water outside the port.
Handle<ObjectDrag> Fetch(Player& player, bool eatable) {
  const auto thing = SailToToy(player, eatable);
  TapAboard(player, thing);
  PutBoatAt(player, kOpenWaterX);
  player.Wait(2);
  return thing;
}

const TourLeg kCargo("Cargo", {"cargo", "feeding"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortNorway});
  AwaitLaunch(player);
  Fetch(player, false);
  stop("cargo");

  const auto food = Fetch(player, true);
  player.Press(food);
  player.MoveTo(Spot(HeroEat::instance->mouthPosition).Offset({1.15f, 0.1f}), 0.6f);
  player.Await("the mouth to open", [] { return Hero::instance->IsIn("OpenMouth"); });
  player.Wait(0.3f);
  stop("feeding");
  player.Release();
  player.Await("the food to be eaten", [&] { return !food; });
});

}  // namespace
}  // namespace boats
