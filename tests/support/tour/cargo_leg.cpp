/*
 * Plays a leg in which a duck is taken aboard and a doughnut is fed to the hero, with a picture of
 * each. Each toy is put into the water ahead of the boat, which is why open water is cleared
 * first.
 */
#include "content/toys/toys.h"
#include "ride/hero/hero.h"
#include "ride/hero/hero_eat.h"
#include "support/cargo_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

Handle<ObjectDrag> FloatAhead(Player& player, std::string_view toy) {
  const Object thing = Instantiate(ToyTemplate(toy), Vec3(BoatPosition() + Vec2(5, 0), 0));
  player.Wait(1);
  return thing.Get<ObjectDrag>();
}

const TourLeg kCargo("Cargo", {"cargo", "feeding"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortNorway});
  AwaitLaunch(player);
  ClearOpenWater(player);
  TapAboard(player, FloatAhead(player, "duck"));
  player.Wait(1.5f);
  stop("cargo");

  const auto food = FloatAhead(player, "doughnut");
  player.Press(food);
  // The finger stops a little to the right of the mouth and above it, so the picture shows the
  // food before it is eaten.
  player.MoveTo(Spot(HeroEat::instance->mouthPosition).Offset({0.9f, 0.2f}), 0.6f);
  player.Await("the mouth to open", [] { return Hero::instance->IsIn("OpenMouth"); });
  player.Wait(0.3f);
  stop("feeding");
  player.MoveTo(Spot(HeroEat::instance->mouthPosition), 0.2f);
  // The finger lifts only after the mouth has noted this very food.
  player.Await("the hero to want it", [&] { return HeroEat::instance->entered == food; });
  player.Release();
  // The handle turns false once the food is destroyed.
  player.Await("the food to be eaten", [&] { return !food; });
});

}  // namespace
}  // namespace boats
