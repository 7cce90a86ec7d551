/*
 * Builds boats by touch in an island's yard and checks where parts end up, what the conveyor
 * offers next and what remains once the island closes. The fixture starts a ride and opens the
 * yard before each test, and Visit opens it again after a launch or an early exit. A part's parent
 * tells much of the story: it hangs under the conveyor while on offer and elsewhere once fitted.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "minigames/construction/drag_ship_side.h"
#include "minigames/construction/wheel_platform.h"
#include "support/building_steps.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

class Construction : public testing::Test {
 protected:
  Construction() {
    StartRide(player, {.port = PortNameEnum::PortSeaport});
    Visit();
  }

  void Visit() {
    VisitIsland(player, "IslandConstruction");
    AwaitYard(player);
  }

  // From the building spot.
  void Drop(std::string_view part, Vec2 offset) {
    // Drop doesn't report whether the part stayed; the caller asks afterwards. The fixed wait
    // gives a rejected part time to start back before the yard is awaited.
    CarryPart(player, part, TheYard()->object.Position2D() + offset);
    player.Release();
    player.Wait(1.1f);
    AwaitYard(player);
  }

  // Three conditions must hold together: the part belongs to the conveyor, is on screen, and lies
  // more than 3 units below the building spot. A part that is fitted, still falling or on a
  // section out of view is not on offer.
  static bool IsOffered(std::string_view name) {
    const auto part = BoatPart(name);
    return part->object.Parent() == TheYard()->constuctor && Spot(part).IsOnScreen() &&
           part->object.Position().y < TheYard()->object.Position().y - 3;
  }

  static constexpr Vec2 kOffTheBoat{-8, 3};
  Player player;
};

TEST_F(Construction, ABuiltBoatSailsOffAndAnotherCanBeBuilt) {
  // Multi-touch is off while the yard is open and must be on again once the boat has sailed.
  EXPECT_FALSE(Input::MultiTouchEnabled());
  FitByTaps(player, {"hull-boat", "sail", "paddle-wheel", "flag", "beacon", "balloons"});
  LaunchBuiltBoat(player);
  const Object boat = BoatPart("hull-boat")->object;
  const float start = boat.Position().x;
  player.Wait(4);
  EXPECT_TRUE(Input::MultiTouchEnabled());
  EXPECT_GT(boat.Position().x, start + 10);
  EXPECT_NEAR(boat.Position().y, -1, 0.5f) << "afloat";
  EXPECT_NEAR(Length(BoatPart("sail")->object.LocalPosition()), 0, 0.01f) << "still rigged";
  EXPECT_LT(Distance(TheYard()->hero.Position2D(), boat.Position2D()), 1.5f);

  Visit();
  // The first boat took its hull along, so a hull on offer here shows that the yard has been
  // stocked afresh.
  EXPECT_TRUE(IsOffered("hull-boat"));
  Drop("hull-racer", {0, 0});
  Drop("wing", {1, 1});
  Drop("fan", {-1, 0});
  EXPECT_EQ(BoatPart("fan")->object.Parent(), TheYard()->propellerBigPosition);
  // This boat is launched by dragging the builder onto it, and the island must close within 1.2
  // seconds.
  player.Drag(TheYard()->hero, TheYard()->object);
  EXPECT_TRUE(player.WaitUntil([] { return !Island::opened; }, 1.2f));
  player.Wait(3);
  EXPECT_GT(BoatPart("hull-racer")->object.Position().x, start + 5);
}

TEST_F(Construction, TheConveyorGoesBackToWhatWasPulledOff) {
  FitByTaps(player, {"hull-sub", "cabin", "screw"});
  // The boat has a hull, cabin and screw. Without the cabin, the earliest gap is the cabin again,
  // so the conveyor returns to it.
  Drop("cabin", kOffTheBoat);
  EXPECT_TRUE(IsOffered("cabin"));
  FitByTaps(player, {"sail"});
  EXPECT_TRUE(IsOffered("flag")) << "it has a propeller already";

  // Two gaps open one after the other, the later one last. The conveyor must still go by building
  // order, not by what was pulled off most recently.
  Drop("sail", kOffTheBoat);
  Drop("screw", kOffTheBoat);
  EXPECT_TRUE(IsOffered("sail")) << "the mast comes first";

  FitByTaps(player, {"wing"});
  // Pulling off the hull takes the whole boat apart: the wing fitted to it must hang under the
  // conveyor again.
  Drop("hull-sub", kOffTheBoat);
  EXPECT_TRUE(IsOffered("hull-sub"));
  EXPECT_EQ(BoatPart("wing")->object.Parent(), TheYard()->constuctor);
  player.Tap(TheYard()->hero);
  player.Wait(2);
  EXPECT_TRUE(Island::opened) << "there is no boat to jump into";
}

TEST_F(Construction, UpgradesStayWhereTheyTouchTheBoat) {
  FitByTaps(player, {"hull-boat", "cabin", "screw", "flag", "balloons"});
  LaunchBuiltBoat(player);
  player.Wait(1);
  Visit();  // They have forgotten that boat.
  FitByTaps(player, {"hull-boat", "cabin", "screw"});
  // The offset puts the flag above the boat where it touches nothing, so it goes back.
  Drop("flag", {0, 3.5f});
  EXPECT_TRUE(IsOffered("flag"));
  Drop("balloons", {0, -2.6f});
  EXPECT_TRUE(IsOffered("balloons")) << "the knot hung below the keel";

  Drop("balloons", {-1, 1});
  Drop("flag", {1, 1});
  EXPECT_TRUE(BoatPart("balloons")->IsFitted());
  // An upgrade isn't drawn to a set place. Dropped at (1, 1) from the spot, it must be within 0.2
  // of that point.
  EXPECT_LT(Distance(BoatPart("flag")->object.Position2D(), TheYard()->object.Position2D() + Vec2(1, 1)), 0.2f);

  // The same height that was refused to a new flag must also send back one that was already
  // fitted.
  Drop("flag", {0, 3.5f});
  player.Wait(1);
  EXPECT_TRUE(IsOffered("flag"));
}

TEST_F(Construction, APartWithoutABodyOrAFreePlaceGoesBack) {
  // The conveyor is moved by hand to the mast section, so that a sail can be tapped while there is
  // no hull to carry it.
  SetLocalPositionX(TheYard()->constuctor, TheYard()->_mastPosition);
  player.Tap(BoatPart("sail"));
  player.Wait(1.2f);
  EXPECT_TRUE(IsOffered("sail"));
  Drop("cabin", {0, 0});
  EXPECT_TRUE(IsOffered("cabin"));

  SetLocalPositionX(TheYard()->constuctor, TheYard()->_bodyPosition);
  FitByTaps(player, {"hull-boat"});
  // Fitting the hull may have moved the conveyor on, so it is set back to the hulls to reach the
  // second one.
  SetLocalPositionX(TheYard()->constuctor, TheYard()->_bodyPosition);
  Drop("hull-sub", {0, 0});
  EXPECT_TRUE(IsOffered("hull-sub"));
  // Only the first hull may be a child of the building spot; a second child would mean that the
  // refused one was attached too.
  EXPECT_EQ(TheYard()->object.ChildCount(), 1);
}

TEST_F(Construction, NothingIsFittedToABodyThatIsFallingOff) {
  FitByTaps(player, {"hull-boat"});
  CarryPart(player, "hull-boat", TheYard()->object.Position2D() + kOffTheBoat);
  player.Release();
  // The builder and the sail are both tapped during the fall, when the yard still counts the hull
  // as its body.
  player.Tap(TheYard()->hero);
  player.Wait(0.4f);
  // This guards the timing: had the hull already gone after 0.4 seconds, the rest would prove
  // nothing about a falling body.
  ASSERT_TRUE(TheYard()->HasBody()) << "still on its way down";
  player.Tap(BoatPart("sail"));
  player.Wait(3);
  EXPECT_TRUE(IsOffered("hull-boat"));
  EXPECT_FALSE(BoatPart("sail")->IsFitted());
}

TEST_F(Construction, ClosingAtAnyMomentLeavesItPlayable) {
  // Each entry brings the game to one moment from a freshly fitted hull. Some leave a finger down,
  // which the loop below has to lift.
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"the conveyor moves",
       [&] {
         player.Tap(BoatPart("sail"));
         player.Await("the conveyor", [] { return TheYard()->departMoving; });
       }},
      {"a part is held", [&] { CarryPart(player, "sail", TheYard()->object.Position2D()); }},
      {"the builder is held",
       [&] {
         player.Press(TheYard()->hero);
         player.MoveTo(TheYard()->object, 0.4f);
       }},
      {"the builder jumps",
       [&] {
         player.Tap(TheYard()->hero);
         player.Wait(0.9f);
         ASSERT_TRUE(TheYard()->jumping);
       }},
  };
  for (const auto& [moment, reach] : moments) {
    SCOPED_TRACE(moment);
    FitByTaps(player, {"hull-boat"});
    reach();
    player.PressBack();
    player.Wait(0.5f);
    // Lifting a finger that is not down makes no sense, so the touch count decides.
    if (Input::TouchCount() > 0) player.Release();
    player.Wait(2);
    EXPECT_FALSE(TheYard()->departMoving || TheYard()->jumping || TheYard()->isOnBoat || TheYard()->HasBody());
    EXPECT_LT(Distance(TheYard()->hero.Position2D(), TheYard()->_initHero.Position2D()), 0.01f);
    EXPECT_TRUE(Input::MultiTouchEnabled());
    // The next round needs an open yard, and the fitting after the loop shows that the last exit
    // did no harm either.
    Visit();
  }
  FitByTaps(player, {"hull-sub", "wing"});
}

TEST_F(Construction, TheStandReplacesEachRingOnce) {
  const Object stand = FindComponent<WheelPlatform>()->object;
  const Object first = stand.Child(0);
  const Vec2 place = first.Position2D();
  player.Drag(first, Spot::OnScreen({0.5f, 0.9f}));
  player.Tap(first);
  player.Wait(1.6f);
  // The ring was both dragged and tapped. One child means that it was replaced once, not once for
  // each touch.
  ASSERT_EQ(stand.ChildCount(), 1);
  const Object second = stand.Child(0);
  EXPECT_NE(second, first);
  EXPECT_LT(Distance(second.Position2D(), place), 0.01f);
  player.Drag(second, Spot::OnScreen({0.5f, 0.9f}));
  EXPECT_GT(Distance(second.Position2D(), place), 2);
}

}  // namespace
}  // namespace boats
