#include "ride/hero/hero.h"
#include "ride/hero/hero_eat.h"
#include "support/cargo_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kCargo("Cargo", {"cargo", "feeding"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortNorway});
  AwaitLaunch(player);
  TapAboard(player, SailToToy(player, false));
  player.Wait(0.3f);
  stop("cargo");

  const auto food = SailToToy(player, true);
  player.Press(food);
  player.MoveTo(Spot(HeroEat::instance->mouthPosition).Offset({0.6f, 0.1f}), 0.6f);
  player.Await("the mouth to open", [] { return Hero::instance->IsIn("OpenMouth"); });
  player.Wait(0.3f);
  stop("feeding");
  player.Release();
  player.Await("the food to be eaten", [&] { return !food; });
});

}  // namespace
}  // namespace boats
