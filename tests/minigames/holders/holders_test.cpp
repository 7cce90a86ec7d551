#include <gtest/gtest.h>

#include <set>

#include "content/props/props.h"
#include "content/toys/toys.h"
#include "minigames/holders/drop_to_island.h"
#include "minigames/holders/gifts.h"
#include "minigames/holders/object_drag_physics_disabler.h"
#include "minigames/holders/objects_down.h"
#include "ride/road/boat_scene_controller.h"
#include "support/cargo_steps.h"
#include "support/island_steps.h"
#include "support/open_sea.h"
#include "support/prop_steps.h"

namespace boats {
namespace {

constexpr float kToyScale = 1.15f;

TEST(Shelves, HandOutFullSizedToysAndRefillFromOneBag) {
  OpenSea sea;
  const auto shelves = sea.Place(MakeSnackRaft, 7).GetAllInChildren<ObjectOnShelf>();
  sea.Wait(0.1f);
  const auto landing = shelves[0]->Shown();
  sea.Tap(landing);
  EXPECT_EQ(shelves[0]->Shown(), landing);

  std::set<std::string> seen = {AwaitStock(sea, shelves[1])->object.Name()};
  for (std::size_t i = 1; i < shelves[0]->_prefabs.size(); ++i) {
    const auto toy = AwaitStock(sea, shelves[0]);
    seen.insert(toy->object.Name());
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

  player.Drag(AwaitStock(player, slider), tables[0], 0.8f);
  player.Wait(1);
  EXPECT_EQ(tables[0]->Held(), first);

  // A toy that leaves by a tap frees its table too.
  TapAboard(player, tables[1]->Held());
  EXPECT_FALSE(tables[1]->Held());
  player.Drag(first, Spot::OnScreen({0.6f, 0.9f}));
  EXPECT_FALSE(tables[0]->Held());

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
  player.Drag(crown, Spot::InWorld(island->object.Position2D() + Vec2(0, -1)), 1);
  crown->object.Get<Collider>()->collidesWith = 0;  // A sand bank may lie here, in view.
  EXPECT_TRUE(player.WaitUntil([&] { return !crown; }));

  const Object egg = island->object.Part("SurpriseEgg");
  player.Tap(egg);
  player.Wait(2);
  EXPECT_FALSE(egg.ActiveSelf());
  ASSERT_EQ(island->objects.ChildCount(), 1);
  EXPECT_NEAR(island->objects.Child(0).WorldScale().x, kToyScale, 0.01f);
}

TEST(Whirlpool, StacksToysAndGivesBackTheLastAsItWas) {
  Player player;
  StartRide(player);
  const Object whirlpool = GoToProp(player, "Whirlpool", -8);
  const auto pile = whirlpool.GetInChildren<ObjectDragPhysicsDisabler>();
  const auto toy = whirlpool.GetAllInChildren<ObjectDrag>().back();
  const float mass = toy->rigid->mass;
  player.Await("its own toy to be stacked", [&] { return !pile->Stack().empty(); });
  player.Drag(toy, Spot::InWorld(whirlpool.Position2D() + Vec2(0.5f, 0.5f)));
  player.Await("the second to be stacked", [&] { return pile->Stack().back() == toy; });

  player.Press(pile);
  player.MoveTo(Spot::InWorld(whirlpool.Position2D() + Vec2(-4, 3)), 1);
  player.Wait(2);
  player.Release();
  player.Wait(3);
  EXPECT_NEAR(toy->rigid->mass, mass, 0.001f);
  EXPECT_GT(toy->object.Position().y, whirlpool.Position().y - 0.5f);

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
  whirlpool.GetInChildren<ObjectDragPhysicsDisabler>()->DestroyNow();
  for (const auto& toy : whirlpool.GetAllInChildren<ObjectDrag>()) toy->object.DestroyNow();
  const auto kinds = FloatingToys();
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
  box.GetInChildren<GiftBoxOpen>()->OpenGiftBox();
  player.Wait(3);
  const auto gifts = box.GetAllInChildren<ObjectDrag>();
  ASSERT_EQ(gifts.size(), 1u);
  player.Wait(2);
  EXPECT_FALSE(box.ActiveSelf());
  EXPECT_EQ(gifts[0]->object.Parent(), BoatSceneController::instance->bouyContainer);
  EXPECT_NEAR(gifts[0]->object.WorldScale().x, kToyScale, 0.05f);
  PutBoatAt(player, gifts[0]->object.Position().x - 5);
  TapAboard(player, gifts[0]);
}

}  // namespace
}  // namespace boats
