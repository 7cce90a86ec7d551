/*
 * Plays the fishing island through its cycle: swimmers cross in slots, the hook catches one, and
 * the catch lands in the boat as cargo or, if it is junk, sinks. The fixture leaves the opening to
 * the tests, so that a boat or a screen size can be chosen first. AwaitAboard and
 * ExpectTheRideIsBack describe the two states that matter most, a finished catch and a ride
 * restored after the island closes.
 */
#include <gmock/gmock.h>

#include "content/boats/boat_design.h"
#include "content/heroes/heroes.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "minigames/fishing/fishing_hero.h"
#include "ride/boat/boat_float.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/cargo/object_drag.h"
#include "ride/hero/hero.h"
#include "support/fishing_steps.h"
#include "support/log_watch.h"

namespace boats {
namespace {

class FishingTest : public testing::Test {
 protected:
  void Open(const std::string& boat = "Tug") {
    StartRide(player, {.boat = boat, .port = PortNameEnum::PortPirate});
    island = VisitIsland(player, "IslandFishing");
  }

  void AwaitAboard(Object fish) {
    // A catch turns into cargo when it loses its FishingObject and its ObjectDrag becomes active.
    // Both are needed, as a fish on the hook is neither free of the game nor ready to be dragged.
    player.Await(
        "the fish to be cargo", [&] { return !fish.Get<FishingObject>() && fish.Get<ObjectDrag>()->IsActive(); }, 4);
    EXPECT_EQ(DropToBoat::Instance->GetDropped(), fish.Get<ObjectDrag>());
    EXPECT_LT(Distance(fish.Position2D(), DropToBoat::Instance->objectsContainer().Position2D()), 0.1f);
  }

  // These are the things that fishing changes in the ride: the hero is hidden, the boat is turned
  // to face the other way, and dropping and sideways motion are restricted. Any left behind would
  // spoil the ride after the island.
  static void ExpectTheRideIsBack() {
    EXPECT_TRUE(Hero::instance->object.ActiveInHierarchy());
    EXPECT_NEAR(TheBoat()->object.Right().x, 1, 0.1f);
    EXPECT_TRUE(DropToBoat::Instance->canDropInOrDropOut);
    EXPECT_FALSE(TheBoat()->rigid->freezeX);
    EXPECT_TRUE(BoatFloat::instance->Enabled());
  }

  static FishingAreaController& Area() { return *FishingAreaController::instance; }
  // Takes everything out of the hook's way.
  static void EmptyTheSea() {
    for (const auto& slot : Area().slots) slot->object.SetActive(false);
  }

  Player player;
  Handle<Island> island;
};

class FishingHeroTest : public FishingTest, public testing::WithParamInterface<HeroDesign> {};

TEST_P(FishingHeroTest, TheGaragesHeroLandsATappedFishInTheBoat) {
  // The hero isn't chosen directly. Opening with the first boat of the hero's garage must bring
  // the matching angler.
  Open(BoatsOf(GetParam().garage).front().name);
  const Object angler = Area().fishingHero->hero;
  EXPECT_THAT(angler.Name(), testing::StartsWith(GetParam().name));
  EXPECT_TRUE(angler.ActiveInHierarchy());
  EXPECT_FALSE(Hero::instance->object.ActiveSelf());
  EXPECT_NEAR(TheBoat()->object.Right().x, -1, 0.1f);

  const Object fish = HookSwimmer(player, false);
  AwaitAboard(fish);
  EXPECT_THAT(angler.Get<Animator>()->StateName(), testing::StartsWith("Fun"));

  player.Tap(fish);
  player.Wait(0.2f);
  EXPECT_FALSE(DropToBoat::Instance->GetDropped()) << "the catch is thrown out like any cargo";

  LeaveIsland(player);
  ExpectTheRideIsBack();
  EXPECT_FALSE(angler.ActiveInHierarchy());
}

// GoogleTest uses these names as test names, so heroes need distinct names made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Heroes, FishingHeroTest, testing::ValuesIn(AllHeroes().begin(), AllHeroes().end()),
                         [](const auto& info) { return info.param.name; });

TEST_F(FishingTest, ADraggedHookCatchesAndLeavesTheBoatAtItsBerth) {
  Open();
  const float berth = BoatPosition().x;
  TheBoat()->rigid->velocity.x = 10;  // As a current would.
  const Object fish = AwaitSwimmer(player, false);
  player.Press(TheFishingHook());
  // The fish swims on while the finger travels, so the hook is led to it twice.
  player.MoveTo(fish, 0.3f);
  player.MoveTo(fish, 0.5f);
  player.Await(
      "a bite", [&] { return fish.Parent() == TheFishingHook()->object; }, 1);
  player.MoveTo(Spot::OnScreen({0.1f, 0.1f}), 0.5f);
  // The finger is still down here: the catch must reach the boat without waiting for a release.
  AwaitAboard(fish);
  player.Release();
  // Left free, a speed of 10 would carry the boat past this tolerance within a tenth of a second.
  EXPECT_NEAR(BoatPosition().x, berth, 0.7f);
}

TEST_F(FishingTest, TheHookFollowsAFingerWithinItsBoundsAlsoWhenTakenOnItsWayBack) {
  Open();
  EmptyTheSea();
  const auto hook = TheFishingHook();
  const Vec3 rest = hook->object.LocalPosition();
  player.Drag(hook, Spot::OnScreen({0.5f, 0.2f}));
  // After 0.1 seconds the released hook is still on its way back, which is when the finger takes
  // it again.
  player.Wait(0.1f);
  player.Press(hook);
  player.MoveTo(Spot::OnScreen({0.5f, 0.99f}), 0.1f);
  const Vec3 leftBehind = hook->object.LocalPosition();
  player.Wait(1);
  EXPECT_EQ(hook->object.LocalPosition(), leftBehind) << "it goes a share of the way at each move of the finger";
  player.MoveTo(Spot::OnScreen({0.6f, 0.99f}), 1);
  // The finger is near the top of the screen, above the permitted area, so the hook must stop at
  // the upper bound.
  EXPECT_NEAR(hook->object.Position().y, hook->_boundary.maxXY.y, 0.05f);
  EXPECT_TRUE(hook->hookTrigger->Enabled());

  // The pause ends the drag with the finger still down. The hook goes home and its trigger
  // switches off, so it can't catch anything at rest.
  player.PauseAndResume();
  player.Wait(0.7f);
  EXPECT_LT(Distance(hook->object.LocalPosition(), rest), 0.05f);
  EXPECT_FALSE(hook->hookTrigger->Enabled());
}

TEST_F(FishingTest, AnEmptyCastSplashesIgnoresFurtherTapsAndComesBack) {
  Open();
  EmptyTheSea();
  // The two sounds are added up, so a rise of exactly 1 means one splash, whichever of them was
  // played.
  const auto splashes = [] { return TimesPlayed("water/plop") + TimesPlayed("fishing/splash"); };
  const int before = splashes();
  const Vec2 target = TheFishingHook()->object.Position2D() + Vec2(-6, -4);
  float nearest = 100;
  // The hook only passes through the target, so its closest approach is recorded from frame to
  // frame. Had the second tap, 10 units to the right, redirected it, the minimum would stay large.
  player.afterFrame = [&] { nearest = std::min(nearest, Distance(TheFishingHook()->object.Position2D(), target)); };
  player.Tap(Spot::InWorld(target));
  player.Tap(Spot::InWorld(target + Vec2(10, 0)));
  player.Await(
      "the hook to be free", [] { return TheFishingHook()->canCatch; }, 2);
  EXPECT_LT(nearest, 0.1f);
  EXPECT_EQ(splashes(), before + 1);
  EXPECT_FALSE(TheFishingHook()->_source->IsPlaying());
}

TEST_F(FishingTest, JunkSaddensTheHeroSinksAndGoesWhenTheIslandCloses) {
  Open();
  const Object junk = HookSwimmer(player, true);
  player.Wait(1.2f);
  EXPECT_TRUE(Area().fishingHero->heroAnimator->IsIn("Sad"));
  // The hook is free again while the junk is still sinking; the next cast needn't wait for it.
  EXPECT_TRUE(TheFishingHook()->canCatch);
  player.Wait(2);
  EXPECT_LT(junk.Position().y, -3);
  EXPECT_FALSE(DropToBoat::Instance->GetDropped());
  LeaveIsland(player);
  // A handle to a destroyed object tests false, so this says that closing has removed the junk.
  EXPECT_FALSE(junk);
}

TEST_F(FishingTest, ClosingAtAnyMomentOfACatchLeavesRideAndGameFitToGoOn) {
  Open();
  // The bounds are taken once, before the first exit. Comparing with them after each new visit
  // would reveal a shift that adds up from visit to visit.
  const Boundary bounds = TheFishingHook()->_boundary;
  for (const float moment : {0.f, 0.4f, 0.85f, 1.1f, 1.45f}) {
    SCOPED_TRACE(moment);
    const Object fish = HookSwimmer(player, false);
    player.Wait(moment);
    LeaveIsland(player);
    ExpectTheRideIsBack();
    // Closing may remove a fish that is not yet caught for good. One that survives has to end up
    // as cargo, not remain halfway.
    if (fish) AwaitAboard(fish);
    VisitIsland(player, "IslandFishing");  // A current may have taken the boat on.
    EXPECT_FALSE(OnTheHook());
    EXPECT_EQ(Area().objectsPool.size(), Area().slots.size());
    EXPECT_LT(Distance(TheFishingHook()->_boundary.minXY, bounds.minXY), 0.5f);
  }
  AwaitAboard(HookSwimmer(player, false));
  LeaveIsland(player);
  SailTo(player, BoatPosition().x + 15);
}

TEST_F(FishingTest, GoingHomeInTheMiddleOfACatchSpoilsNothingForTheNextRide) {
  Open();
  HookSwimmer(player, false);
  player.Tap("HomeButton");
  player.Wait(3);
  // A second ride starts after the catch was cut short, and it must find hero, boat and cargo
  // handling in their normal state.
  JumpToRide(player);
  AwaitLaunch(player);
  ExpectTheRideIsBack();
}

TEST_F(FishingTest, SlotsAreRestockedOutOfSightAndJunkKeepsToItsShare) {
  player.Resize(1680, 720);
  Open();
  // Slots not needed for the largest number of collectable swimmers may hold junk. With 8 slots
  // and a maximum of 6, that would leave 2.
  const int mostJunk = std::ssize(Area().slots) - Area()._maxCollectingObjectsCount;
  for (int i = 0; i < 6; ++i) HookSwimmer(player, i == 0);
  EXPECT_LT(Area().objectsPool.size(), Area().slots.size());
  while (Area().objectsPool.size() < Area().slots.size()) {
    const auto count = Area().objectsPool.size();
    player.Await(
        "a new swimmer", [&] { return Area().objectsPool.size() > count; }, 30);
    // The newest swimmer is the last in the pool, and it must appear outside even this wide
    // screen.
    EXPECT_FALSE(Spot(Area().objectsPool.back()).IsOnScreen());
  }
  int junk = 0;
  for (const auto& slot : Area().slots) {
    // The flag adds 1 for junk and 0 otherwise. Counting from the slots gives a figure independent
    // of the area's own counters, which are compared with it below.
    junk += slot->fishingObject->_canPenalize;
    const bool swimsLeft = slot->currentMovementLine.direction == LineDirection::Left;
    // A swimmer on a line to the left must be turned round, so that its right side points to
    // negative x.
    EXPECT_EQ(slot->fishingObject->object.Right().x < 0, swimsLeft);
  }
  EXPECT_EQ(Area().penalizingObjectsCount, junk);
  EXPECT_EQ(Area().collectingObjectsCount, std::ssize(Area().slots) - junk);
  EXPECT_LE(junk, mostJunk);
}

TEST(FishingArea, AnEmptyListMakesNothingAndIsReportedOnce) {
  Stage stage;
  const LogWatch log;
  const Object water = Object::Create("Water");
  const auto area = water.Add<FishingAreaController>();
  // Two slots ask an area that has no kinds to offer; the second request must not log again.
  for (int i = 0; i < 2; ++i) area->TryInstantiateObjectAtSlot(water.Add<FishingSlot>());
  EXPECT_EQ(water.ChildCount(), 0);
  EXPECT_EQ(log.Errors().size(), 1);
}

}  // namespace
}  // namespace boats
