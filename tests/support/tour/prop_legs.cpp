/*
 * Tries out the things met on the water and in the toy shop. The Holders leg drags toys to a stool
 * and into a whirlpool, then opens a gift. The Slings leg holds a press or a pull, reports the
 * stop during it, and lets go afterwards.
 */
#include "content/props/props.h"
#include "minigames/holders/drop_to_island.h"
#include "minigames/props/fishes.h"
#include "support/island_steps.h"
#include "support/prop_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

void VisitShop(Player& player, const TourStop& stop) {
  const Object shop = VisitIsland(player, "IslandToyShop")->object;
  const auto spot = shop.GetInChildren<DropToIsland>();
  const auto toy = AwaitStock(player, shop.GetInChildren<ObjectOnShelf>());
  player.Drag(toy, spot, 0.8f);
  // The stool itself must report this toy as held, so a toy that was merely dropped nearby doesn't
  // pass.
  player.Await("the toy to stand on the stool", [&] { return spot->Held() == toy; });
  player.Wait(0.3f);
  stop("shelf");
  LeaveIsland(player);
}

void FeedWhirlpool(Player& player, const TourStop& stop) {
  const Object whirlpool = GoToProp(player, "Whirlpool", -6);
  player.Wait(2);
  const auto toy = whirlpool.GetAllInChildren<ObjectDrag>().back();
  player.Drag(toy, Spot::InWorld(whirlpool.Position2D() + Vec2(1, 0.6f)));
  // With the whirlpool at height 0, the toy must sink below -2.4.
  player.Await("the toy to go under", [&] { return toy->object.Position().y < whirlpool.Position().y - 2.4f; });
  stop("whirlpool");
}

const TourLeg kHolders("Holders", {"shelf", "whirlpool", "gift"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortSeaport});
  AwaitLaunch(player);
  VisitShop(player, stop);
  FeedWhirlpool(player, stop);

  // The box is placed by hand 5 ahead of the boat, so the water there has to be clear first.
  ClearOpenWater(player);
  const Object box = Instantiate({"GiftBox", MakeGiftBox});
  SetPositionX(box, BoatPosition().x + 5);
  player.Wait(1.5f);
  player.Tap(box);
  // Something to drag is found in the box only once the gift is out.
  player.Await("the gift", [&] { return bool(box.GetInChildren<ObjectDrag>()); });
  player.Wait(0.9f);
  stop("gift");
});

const TourLeg kSlings("Slings", {"shoal", "catapult", "palm-sling"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortPirate});
  AwaitLaunch(player);
  const auto shoal = GoToProp(player, "Shoal", -3).Get<Fishes>();
  player.Press(Spot::OnScreen({0.97f, 0.74f}));
  player.Wait(0.8f);
  player.Await("the shoal to follow", [&] { return shoal->currentFishState == Fishes::FishState::Following; });
  stop("shoal");
  // The press lasts until after the stop, because the shoal is to be shown while it follows.
  player.Release();

  PushCatapult(player, GoToProp(player, "Catapult", -7));
  stop("catapult");
  // Letting go is what throws the boat, so the stop above shows the catapult still loaded.
  player.Release();
  player.Await("the throw", [] { return BoatPosition().y > 3; });

  DrawPalmSling(player, GoToProp(player, "PalmSling", -7), -4);
  stop("palm-sling");
  player.Release();
  player.Await("the shot", [] { return TheBoat()->rigid->velocity.x > 15; });
});

}  // namespace
}  // namespace boats
