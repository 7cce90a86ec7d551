/*
 * Checks the things that hold, hand out or remove toys: shelves, sliders, tables, gift boxes,
 * eggs, destroy fields and the whirlpool's pile. What matters throughout is who has a toy, whether
 * a table, a pile or the boat, and that it leaves one holder when it goes to another. Tests of a
 * single prop run on an open sea, while those that need an island or cargo run a whole ride with a
 * Player.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/props/props.h"
#include "content/toys/toys.h"
#include "content/zones/zone_parts.h"
#include "minigames/holders/drop_to_island.h"
#include "minigames/holders/gifts.h"
#include "minigames/holders/object_drag_physics_disabler.h"
#include "minigames/holders/objects_down.h"
#include "minigames/holders/toy_removal.h"
#include "ride/road/boat_scene_controller.h"
#include "shell/camera/object_view.h"
#include "support/cargo_steps.h"
#include "support/island_steps.h"
#include "support/log_watch.h"
#include "support/open_sea.h"
#include "support/prop_steps.h"

namespace boats {
namespace {

// Toys have this size in the world once in play, whether they came from a shelf, an egg or a gift
// box.
constexpr float kToyScale = 1.15f;

Handle<ObjectDrag> AddToy(std::string_view picture, Vec2 position) {
  return Instantiate(ToyTemplate(picture), Vec3(position, -1)).Get<ObjectDrag>();
}

TEST(Shelves, HandOutFullSizedToysAndRefillFromOneBag) {
  OpenSea sea;
  const auto shelves = sea.Place(MakeSnackRaft, 7).GetAllInChildren<ObjectOnShelf>();
  sea.Wait(0.1f);
  const auto landing = shelves[0]->Shown();
  sea.Tap(landing);
  // The toy is still landing after 0.1 seconds, so a tap must leave it on its shelf.
  EXPECT_EQ(shelves[0]->Shown(), landing);

  std::set<std::string> seen = {AwaitStock(sea, shelves[1])->object.Name()};
  // One toy is seen on the second shelf and the rest on the first. With 5 kinds that makes 1 + 4 =
  // 5 distinct names, which is certain only if both shelves draw from the same bag without
  // repeats.
  for (std::size_t i = 1; i < shelves[0]->_prefabs.size(); ++i) {
    const auto toy = AwaitStock(sea, shelves[0]);
    seen.insert(toy->object.Name());
    // Dragging the toy away empties the shelf, so that the next round gets a new one.
    sea.Drag(toy, Spot::OnScreen({0.15f, 0.8f}), 0.7f);
    EXPECT_NEAR(toy->object.WorldScale().x, kToyScale, 0.01f);
    EXPECT_TRUE(toy->rigid->IsDynamic());
  }
  EXPECT_EQ(seen.size(), shelves[0]->_prefabs.size());
}

TEST(ShopIslands, ASweetRidesInAndIsPutOnATableOrInTheBoat) {
  Player player;
  StartRide(player, {.port = PortNameEnum::PortNorway});
  const Object shop = VisitIsland(player, "IslandSweetShop")->object;
  const auto slider = shop.GetInChildren<ObjectOnSlider>();
  const auto tables = shop.GetAllInChildren<DropToIsland>();
  const auto first = AwaitStock(player, slider);
  EXPECT_LT(Distance(first->object.Position2D(), slider->destinationPoint.Position2D()), 0.05f);
  player.Drag(first, tables[0], 0.8f);
  player.Wait(0.5f);
  ASSERT_EQ(tables[0]->Held(), first);
  EXPECT_LT(Distance(first->object.Position2D(), tables[0]->object.Position2D()), 0.05f);

  // The table is taken, so the second sweet must not replace the first.
  player.Drag(AwaitStock(player, slider), tables[0], 0.8f);
  player.Wait(1);
  EXPECT_EQ(tables[0]->Held(), first);

  // A toy that leaves by a tap frees its table too.
  TapAboard(player, tables[1]->Held());
  EXPECT_FALSE(tables[1]->Held());
  EXPECT_FALSE(DropToBoat::Instance->GetDropped()->object.Get<ObjectView>()->Enabled()) << "cargo is never culled";
  player.Drag(first, Spot::OnScreen({0.6f, 0.9f}));
  // Dragging a sweet off is the other way to free its table, besides tapping it aboard.
  EXPECT_FALSE(tables[0]->Held());

  // The island closes right after the tap, while the sweet is on its way. On the next visit the
  // emptied table must be filled and the slider must still serve.
  player.Tap(AwaitStock(player, slider));
  LeaveIsland(player);
  VisitIsland(player, "IslandSweetShop");
  EXPECT_TRUE(tables[1]->Held());
  TapAboard(player, AwaitStock(player, slider));
}

TEST(ShopIslands, SunkenToysAreTidiedAwayAndTheEggHatches) {
  Player player;
  StartRide(player);
  const auto island = VisitIsland(player, "IslandToyShop");
  const auto crown = island->object.GetAllInChildren<DropToIsland>().back()->Held();
  // The crown is let go below the island's own position, in the water, where it should sink and be
  // removed.
  player.Drag(crown, Spot::InWorld(island->object.Position2D() + Vec2(0, -1)), 1);
  crown->object.Get<Collider>()->collidesWith = 0;  // A sand bank may lie here, in view.
  EXPECT_TRUE(player.WaitUntil([&] { return !crown; }));

  const Object egg = island->object.Part("SurpriseEgg");
  player.Tap(egg);
  player.Wait(2);
  EXPECT_FALSE(egg.ActiveSelf());
  // The hatched toy belongs to the island's objects, not to the egg, which is inactive by now and
  // would hide it.
  ASSERT_EQ(island->objects.ChildCount(), 1);
  EXPECT_NEAR(island->objects.Child(0).WorldScale().x, kToyScale, 0.01f);
}

TEST(DropSpot, TakesAMatchingToyOnlyWhileItIsOn) {
  OpenSea sea;
  const Object place = Object::Create("Place", sea.BoatPosition() + Vec2(7, 4));
  const auto spot = AddArea(place, "Spot", Rect::Around({0, 0}, {1, 1})).Add<DropToIsland>();
  spot->_dropFilter = "Duck";
  // Carries a new toy to the spot and tells whether it was taken. A refused toy is destroyed at
  // once, so that it can't get in the way of the next offer.
  const auto offer = [&](std::string_view picture) {
    const auto toy = AddToy(picture, sea.BoatPosition() + Vec2(4, 0));
    sea.Wait(0.5f);
    sea.Press(toy);
    sea.MoveTo(spot, 0.5f);
    sea.Wait(0.5f);
    sea.Release();
    sea.Wait(1);
    if (spot->Held() == toy) return true;
    toy->object.DestroyNow();
    return false;
  };
  // The spot has not been switched on yet, so even the matching toy is refused.
  EXPECT_FALSE(offer("duck"));
  spot->SetEnabled(true);
  EXPECT_FALSE(offer("teddy"));
  EXPECT_TRUE(offer("duck"));

  // With nothing to refill from, the spot stays empty. Once it has a prefab, the same call has to
  // bring a new toy, and the crown shows that the filter for ducks doesn't apply to it.
  spot->MakeDroppedNull();
  EXPECT_FALSE(spot->Held());
  spot->_autoFillPrefab = ToyTemplate("crown");
  spot->AutoFill();
  spot->MakeDroppedNull();
  EXPECT_TRUE(spot->Held());
}

TEST(DestroyField, OnExitTakesOnlyAToyThatWasSetLoose) {
  OpenSea sea;
  const Object place = Object::Create("Place", sea.BoatPosition() + Vec2(7, 4));
  AddArea(place, "Field", Rect::Around({0, 0}, {6, 2})).Add<ObjectsDestroyField>()->_event =
      ObjectsDestroyField::DestroyEvent::OnExit;
  const auto untouched = AddToy("duck", place.Position2D() + Vec2(-2, 0));
  const auto loose = AddToy("duck", place.Position2D() + Vec2(2, 0));
  // Both toys start inside the field, 2 units either side of its middle. Only this one is set
  // loose to fall out of it; the other must stay.
  loose->Play();
  sea.Wait(2);
  EXPECT_TRUE(untouched);
  EXPECT_FALSE(loose);
}

TEST(Holders, AnEmptyListMakesNothingAndIsLoggedOnce) {
  OpenSea sea;
  const LogWatch log;
  Object::Create("Shelf").Add<ObjectOnShelf>();
  const Object box = sea.Place(MakeGiftBox, 7);
  box.GetInChildren<GiftBoxOpen>()->_prefabs.clear();
  box.GetInChildren<GiftBoxOpen>()->OpenGiftBox();
  Object::Create("Egg").Add<GiftToyOpen>()->ShowGift();
  sea.Wait(5);
  // Shelf, box and egg each lack a list and report it once. Five seconds leave time for a repeated
  // attempt to show up as a fourth error.
  EXPECT_EQ(log.Errors().size(), 3u);
  // Inactive objects are searched too, so a toy made but hidden would also be found.
  EXPECT_FALSE(FindComponent<ObjectDrag>(Include::Inactive));
  EXPECT_FALSE(box.ActiveSelf());
}

TEST(Whirlpool, ItsPileGoesOnAfterBeingCulledHalfway) {
  OpenSea sea;
  const Object whirlpool = sea.Place(MakeWhirlpool, 8);
  const auto pile = whirlpool.GetInChildren<ObjectDragPhysicsDisabler>();
  const auto toy = whirlpool.GetInChildren<ObjectDrag>();
  sea.Await("the toy to reach the pile", [&] { return toy->isUnderTornado; });
  // The whole whirlpool is switched off while it is drawing the toy in. Switched on again, it must
  // finish the job within 2 seconds.
  whirlpool.SetActive(false);
  sea.Wait(1);
  whirlpool.SetActive(true);
  EXPECT_TRUE(sea.WaitUntil([&] { return !pile->Stack().empty() && pile->Stack().front() == toy; }, 2));
}

TEST(Whirlpool, StacksToysAndGivesBackTheLastAsItWas) {
  Player player;
  StartRide(player);
  const Object whirlpool = GoToProp(player, "Whirlpool", -8);
  const auto pile = whirlpool.GetInChildren<ObjectDragPhysicsDisabler>();
  const auto toy = whirlpool.GetAllInChildren<ObjectDrag>().back();
  // The mass is noted before this toy is stacked, to be compared once it has left the pile.
  const float mass = toy->rigid->mass;
  player.Await("its own toy to be stacked", [&] { return !pile->Stack().empty(); });
  player.Drag(toy, Spot::InWorld(whirlpool.Position2D() + Vec2(0.5f, 0.5f)));
  player.Await("the second to be stacked", [&] { return pile->Stack().back() == toy; });

  // Pressing the pile takes hold of its last toy, the one just added. Held away and released, it
  // must have its old mass and not sink.
  player.Press(pile);
  player.MoveTo(Spot::InWorld(whirlpool.Position2D() + Vec2(-4, 3)), 1);
  player.Wait(2);
  player.Release();
  player.Wait(3);
  EXPECT_NEAR(toy->rigid->mass, mass, 0.001f);
  EXPECT_GT(toy->object.Position().y, whirlpool.Position().y - 0.5f);

  // The pile may have changed since the drag, so the toy now on top is looked up afresh before the
  // tap.
  const auto last = pile->Stack().back();
  player.Tap(pile);
  player.Wait(2);
  EXPECT_EQ(DropToBoat::Instance->GetDropped(), last);
  EXPECT_NEAR(last->rigid->mass, mass, 0.001f);
  EXPECT_FALSE(last->joint->Enabled());
}

TEST(Whirlpool, SwallowsOnlyWhatIsBeyondFourteen) {
  OpenSea sea;
  const Object whirlpool = sea.Place(MakeWhirlpool, 8);
  // Without its pile and its own toys the whirlpool starts from zero, so the final count depends
  // only on the toys added here.
  whirlpool.GetInChildren<ObjectDragPhysicsDisabler>()->DestroyNow();
  for (const auto& toy : whirlpool.GetAllInChildren<ObjectDrag>()) toy->object.DestroyNow();
  const auto kinds = FloatingToys();
  // Of 17 toys, 3 are beyond the limit and must be swallowed, which leaves 14. The list of kinds
  // has to have at least 17 entries.
  for (int i = 0; i < 17; ++i) {
    Instantiate(kinds[i], whirlpool).Get<Collider>()->collidesWith = MaskOf(0);
  }
  sea.Wait(6);
  EXPECT_EQ(whirlpool.GetAllInChildren<ObjectDrag>().size(), 14u);
}

TEST(GiftBox, OpensOnceIntoAToyThatCanBeTakenAboard) {
  Player player;
  StartRide(player);
  const Object box = GoToProp(player, "GiftBox", -6);
  player.Tap(box);
  // The tap has already opened the box. This second call must not add another gift.
  box.GetInChildren<GiftBoxOpen>()->OpenGiftBox();
  player.Wait(3);
  const auto gifts = box.GetAllInChildren<ObjectDrag>();
  ASSERT_EQ(gifts.size(), 1u);
  PutBoatAt(player, box.Position().x + 60);  // It sails on while the gift grows.
  player.Wait(2);
  EXPECT_FALSE(box.ActiveSelf());
  // The gift has moved out of the box into the ride's own container. As a child of the box, it
  // would have vanished when the box was switched off.
  EXPECT_EQ(gifts[0]->object.Parent(), BoatSceneController::instance->bouyContainer);
  EXPECT_NEAR(gifts[0]->object.WorldScale().x, kToyScale, 0.05f);
  ASSERT_TRUE(gifts[0]->object.ActiveSelf());
  // The boat was sent far ahead, so it is brought back to 5 units before the gift to have it
  // within reach.
  PutBoatAt(player, gifts[0]->object.Position().x - 5);
  player.Await("the gift to fall", [&] { return gifts[0]->object.Position().y < 1; });
  TapAboard(player, gifts[0]);
}

}  // namespace
}  // namespace boats
