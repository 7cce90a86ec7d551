/*
 * Puts toys into the boat's cargo and takes them out again by tap, drag and direct calls. The
 * cargo is a stack: GetDropped returns the item on top, the one below is switched off and comes
 * back when the top one leaves. The tests also disturb items on their way in or out, since a
 * transfer takes time and must neither jam the stack nor leave a finger holding a hidden toy. The
 * finish flag and the island events are static and reach the cargo from outside the deck.
 */
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "ride/cargo/collectible_object_position.h"
#include "ride/islands/island.h"
#include "ride/road/finish.h"
#include "support/deck.h"

namespace boats {
namespace {

using Cargo = Deck;

// World scale of a loose toy. Aboard it shrinks to 0.7 of that, about 0.8.
constexpr float kFullSize = 1.15f;

TEST_F(Cargo, StacksTappedToysAndGivesThemBackInTurn) {
  const auto duck = Load("duck");
  const auto anchor = Load("anchor");
  EXPECT_TRUE(hero->GetCurrentClipName().starts_with("Fun"));
  // The anchor came later and lies on top, so the duck is hidden until its turn.
  EXPECT_FALSE(duck->object.ActiveSelf());
  ASSERT_EQ(cargo->GetDropped(), anchor);
  EXPECT_LT(Distance(anchor->object.Position2D(), cargo->objectsContainer().Position2D()), 0.05f);
  EXPECT_NEAR(anchor->object.LocalScale().x, 0.7f * kFullSize, 0.01f);
  EXPECT_NEAR(anchor->object.LocalAngle(), -15, 0.5f);
  EXPECT_EQ(anchor->object.Get<SortingGroup>()->sortingOrder, -6);

  Tap(anchor);
  Wait(1.5f);
  EXPECT_FALSE(anchor->object.IsInside(boat->object));
  EXPECT_NEAR(anchor->object.LocalScale().x, kFullSize, 0.01f);
  ASSERT_EQ(cargo->GetDropped(), duck);
  EXPECT_NEAR(duck->object.LocalScale().x, 0.7f * kFullSize, 0.01f);

  Tap(duck);
  Wait(0.5f);
  EXPECT_GT(duck->object.Position().y, boat->object.Position().y + 2) << "a light toy is thrown well up";
  EXPECT_FALSE(cargo->GetDropped());
}

TEST_F(Cargo, TakesOnlyWhatIsLetGoOverTheBoat) {
  const auto teddy = Float("teddy");
  Carry(teddy, cargo->objectsContainer());
  // With the finger still down the teddy is a mere candidate; moving it away before the release
  // must leave the cargo empty.
  EXPECT_EQ(cargo->GetEntered(), teddy);
  MoveTo(Spot::InWorld({kX + 7, 2}), 0.5f);
  Wait(0.3f);
  Release();
  Wait(2);
  EXPECT_FALSE(cargo->GetDropped());

  Carry(teddy, cargo->objectsContainer());
  Release();
  Wait(1);
  EXPECT_EQ(cargo->GetDropped(), teddy);

  Drag(teddy, Spot::InWorld({kX + 7, 3}));
  Wait(1);
  EXPECT_FALSE(cargo->GetDropped());
  // The scale is taken in the world, so it also shows that no shrinking is left over from the
  // deck.
  EXPECT_NEAR(teddy->object.WorldScale().x, kFullSize, 0.01f);
}

TEST_F(Cargo, AToyIsTakenByTheRingAroundIt) {
  const Object toy = Float("teddy")->object;
  const auto ring = toy.Find("GrabArea").Get<Collider>();
  const Rect bounds = ring->Bounds();
  std::optional<Vec2> beside;
  for (float angle = 0; angle < 360 && !beside; angle += 15) {
    // Tries 24 directions at 0.45 of the ring's width, which is 90% of the way from the centre to
    // its edge, and keeps the first place inside the ring but outside the toy's own collider.
    const Vec2 place = bounds.Center() + Rotated({0.45f * bounds.Width(), 0}, angle);
    if (ring->OverlapPoint(place) && !toy.Get<Collider>()->OverlapPoint(place)) beside = place;
  }
  // Without such a place the press below would have nothing to aim at.
  ASSERT_TRUE(beside);
  Press(Spot::InWorld(*beside));
  MoveTo(Spot::InWorld(*beside + Vec2(0, 3)), 0.5f);
  EXPECT_GT(toy.Position().y, World::kWaterLevel + 2);
  Release();
}

TEST_F(Cargo, RidesAlongWithAFastBoat) {
  const auto drum = Load("drum");
  for (int frame = 0; frame < 60; ++frame) {
    // Set anew before every frame, so that neither water nor drag can slow the boat down.
    boat->rigid->velocity = {16, 6};
    Frames();
    ASSERT_LT(Distance(drum->object.Position2D(), cargo->objectsContainer().Position2D()), 0.05f);
  }
  EXPECT_EQ(cargo->GetDropped(), drum);
}

TEST_F(Cargo, AChasingToyCatchesUpWithABoatThatOutrunsIt) {
  const auto anchor = Float("anchor", -6);
  // The hook restores the speed after each frame, so the toy cannot catch up just because the boat
  // slows.
  afterFrame = [&] { boat->rigid->velocity = {25, 0}; };
  Tap(anchor);
  EXPECT_TRUE(WaitUntil([&] { return anchor->object.IsInside(boat->object); }, 1));
}

TEST_F(Cargo, AnItemStowedFromUnderASecondFingerIsLetGo) {
  // The test needs a second finger to count.
  Input::SetMultiTouchEnabled(true);
  const auto duck = Load("duck");
  const auto drum = Float("drum");
  Press(duck, 1);
  ASSERT_TRUE(duck->IsTouching());
  // The drum lands on the duck while finger 1 still holds the duck, which is then switched off
  // under it.
  Tap(drum);
  Wait(1);
  Release(1);
  EXPECT_EQ(cargo->GetDropped(), drum);
  EXPECT_FALSE(duck->IsTouching() || duck->object.ActiveSelf());
}

TEST_F(Cargo, AThrownOutChaserStaysWhereItSank) {
  const auto anchor = Load("anchor");
  Tap(anchor);
  Wait(4);
  EXPECT_FALSE(anchor->isDroppedToBoat);
  const float x = anchor->object.Position().x;
  // A toy that still followed the boat would be drawn along with this shift.
  boat->object.Translate({-8, 0});
  Frames(3);
  EXPECT_NEAR(anchor->object.Position().x, x, 0.1f);
}

TEST_F(Cargo, TooMuchMakesTheBoatHeavyUntilItShedsOne) {
  // With a limit of 2 the third toy overloads the boat: its mass goes from 2 to 10, and back to 2
  // once the last toy has been shed.
  cargo->_maxItemsInBoat = 2;
  Load("duck");
  Load("drum");
  EXPECT_FALSE(cargo->isOverencumbered);
  const auto last = Load("teddy");
  EXPECT_EQ(boat->rigid->mass, 10);
  Wait(5);
  EXPECT_FALSE(last->object.IsInside(boat->object));
  EXPECT_EQ(boat->rigid->mass, 2);

  Wait(1);
  const auto kept = Load("egg");
  // The egg is a third item again, but past the finish the boat must keep it for longer than the 5
  // seconds in which it shed the teddy.
  Finish::isFinish = true;
  Wait(6);
  // The flag is static and has to be put back.
  Finish::isFinish = false;
  EXPECT_EQ(cargo->GetDropped(), kept);
  // Clearing has to take away the extra weight too, not just the items.
  cargo->ClearStack();
  EXPECT_EQ(boat->rigid->mass, 2) << "the next launch starts light";
}

TEST_F(Cargo, ALandingFarDownTheRoadHardlyTiltsTheBoat) {
  float tilt = 0;
  // Hooked in before the chest is loaded, so that the landing itself is measured.
  afterFrame = [&] { tilt = std::max(tilt, std::abs(boat->object.Angle())); };
  Load("chest");
  Wait(1);
  EXPECT_LT(tilt, 3);
}

TEST_F(Cargo, ThrowingOutOfAnEmptyOrClearedBoatDoesNothing) {
  cargo->DropOut(0, 50);
  const auto duck = Load("duck");
  const auto drum = Load("drum");
  cargo->ClearStack();
  // The stack is empty again, but this time it has held items, and leftovers of them must not be
  // thrown.
  cargo->DropOut(0, 50);
  Frames();
  EXPECT_FALSE(duck || drum);
  const auto egg = Float("egg");
  // A throw of nothing that still counted as under way would turn this item away.
  cargo->DropIn(egg, false, 0.5f, 2);
  EXPECT_EQ(cargo->GetDropped(), egg) << "no throw is under way to block it";
}

TEST_F(Cargo, AnItemDestroyedOnItsWayDoesNotJamTheBoat) {
  const auto duck = Load("duck");
  for (const char* doomed : {"drum", "anchor"}) {
    const auto toy = Float(doomed);
    Tap(toy);
    // The toy counts as the top item from the tap on, before it has arrived. Destroying it now
    // leaves a dead top, from which the cargo must fall back to the duck.
    ASSERT_EQ(cargo->GetDropped(), toy);
    toy->object.Destroy();
    Wait(1.5f);
    EXPECT_EQ(cargo->GetDropped(), duck) << doomed;
    EXPECT_TRUE(duck->object.ActiveSelf() && duck->IsActive()) << doomed;
  }
}

TEST_F(Cargo, FloatersStayUprightOnTopAndSinkersGoDown) {
  for (const Template& recipe : AllToys()) {
    const Object toy = Instantiate(recipe, {kX + 8, World::kWaterLevel, 0});
    Wait(4);
    // Each toy says itself whether it sinks, and is then held to that: below -5, or between 0 and
    // 0.6 above the water level.
    if (toy.Get<CollectibleObjectPosition>()->isDrownable()) {
      EXPECT_LT(toy.Position().y, -5) << recipe.name;
    } else {
      EXPECT_NEAR(toy.Position().y, World::kWaterLevel + 0.3f, 0.3f) << recipe.name;
      EXPECT_LT(std::abs(toy.Angle()), 45) << recipe.name;
    }
    // Gone at once, because the next toy starts in the same place.
    toy.DestroyNow();
  }
}

TEST_F(Cargo, AnOpeningIslandClearsTheAirButNotTheDeck) {
  const auto aboard = Load("duck");
  const auto loose = Float("drum");
  const Object inflatable = Instantiate(RubberToys()[0], {kX - 8, World::kWaterLevel, 0});
  Frames(2);
  // Lifted into the air, so that being put down to -2.2 by the opening can be told from floating.
  SetPositionY(loose->object, 3);
  Island::onOpenAction.Raise();
  EXPECT_FLOAT_EQ(loose->object.Position().y, -2.2f);
  // The same event must pass over the toy that is aboard.
  EXPECT_GT(aboard->object.Position().y, -1);
  EXPECT_FALSE(inflatable.ActiveSelf());
  Island::onCloseAction.Raise();
  EXPECT_TRUE(inflatable.ActiveSelf());
}

TEST_F(Cargo, AFallingToyComesIntoPlay) {
  const Object toy = Instantiate(FallingToyTemplate("apple"), {kX + 12, 7, 0});
  Wait(5);
  // It comes in at 12 ahead and drifts back by about 6 while it falls.
  EXPECT_NEAR(toy.Position().x, kX + 6, 1);
  Tap(toy);
  EXPECT_EQ(cargo->GetDropped(), toy.Get<ObjectDrag>());
}

}  // namespace
}  // namespace boats
