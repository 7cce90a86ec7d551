/*
 * Tests the props scattered along the road, mostly on an open sea without a full ride: the Props
 * fixture places one by name ahead of the boat, steers with touches and reads back positions,
 * states and sound counts. The PropsOnTheRoad tests start a whole ride instead, because they need
 * its hero, its islands or its scattered objects. Waits are part of the checks, since most props
 * act over time or by the boat's distance.
 */
#include "content/props/props.h"

#include <gtest/gtest.h>

#include "common/constants_boat.h"
#include "content/toys/toys.h"
#include "content/zones/zone_parts.h"
#include "engine/ui/event_system.h"
#include "minigames/props/collision_hedgehog.h"
#include "minigames/props/fish_random_animation.h"
#include "minigames/props/fishes.h"
#include "minigames/props/floating_props.h"
#include "minigames/props/party_props.h"
#include "minigames/props/treasures.h"
#include "ride/hero/hero.h"
#include "ride/islands/island.h"
#include "ride/road/boat_scene_controller.h"
#include "shell/camera/road_filler.h"
#include "support/island_steps.h"
#include "support/open_sea.h"
#include "support/prop_steps.h"

namespace boats {
namespace {

using enum Fishes::FishState;

class Props : public testing::Test {
 protected:
  Props() {
    const BuildScope scope;
    Object::Create("Events").Add<EventSystem>();
  }

  // Looks the prop up by its template name and sets only its x, measured from where the boat is
  // now; its height stays as the template has it. The name must be in AllProps, as the search
  // result is used unchecked.
  Object Place(std::string_view name, float ahead) {
    const auto props = AllProps();
    const BuildScope scope;
    const Object prop = Instantiate(*std::ranges::find(props, name, &Template::name));
    SetPositionX(prop, sea.BoatPosition().x + ahead);
    return prop;
  }

  // Holds the finger on the water ahead until the boat is beyond x, then lets go. The boat can be
  // somewhat past x on return, so callers compare with margins.
  void SailPast(float x) {
    sea.Press(kWaterAhead);
    sea.Await("the boat to pass", [&] { return sea.BoatPosition().x > x; });
    sea.Release();
  }

  OpenSea sea;
};

TEST_F(Props, TheShoalFollowsTurnsWithTheBoatAndSwimsHome) {
  const auto shoal = Place("Shoal", 6).Get<Fishes>();
  const Vec2 home = shoal->object.Position2D();
  SailPast(home.x + 20);
  ASSERT_EQ(shoal->currentFishState, Following);
  EXPECT_NEAR(shoal->object.Position().x, sea.BoatPosition().x + shoal->_offsetX, 0.3f);
  sea.Hold(kWaterAstern, 2);
  // A negative x scale means the fish is mirrored and faces the way the boat now goes.
  EXPECT_LT(shoal->_fish[0]->object.Part("body").LocalScale().x, 0);

  // The shoal gives up once the boat is beyond _floatDistance from its home; the extra 4 puts the
  // boat clearly past that limit.
  SailPast(home.x + shoal->_floatDistance + 4);
  EXPECT_EQ(shoal->currentFishState, Returning);
  sea.Wait(6);
  EXPECT_EQ(shoal->currentFishState, Waiting);
  EXPECT_EQ(shoal->object.Position2D(), home);
}

TEST_F(Props, AnOpeningIslandSendsTheShoalHomeAndHidesBalloons) {
  const auto shoal = Place("Shoal", 3).Get<Fishes>();
  const auto balloon = Place("Balloons", 15).GetInChildren<BalloonExplode>();
  const Vec2 home = shoal->object.Position2D();
  SailPast(home.x + 3);
  ASSERT_NE(shoal->currentFishState, Waiting);
  // The action is raised by hand, so no island has to stand on this sea. The shoal must be home at
  // once, with no time to swim.
  Island::onOpenAction.Raise();
  EXPECT_EQ(shoal->currentFishState, Waiting);
  EXPECT_EQ(shoal->object.Position2D(), home);
  EXPECT_FALSE(balloon->object.ActiveSelf());
  Island::onCloseAction.Raise();
  EXPECT_TRUE(balloon->object.ActiveSelf());
}

TEST_F(Props, ATappedFishDartsOffAndComesBack) {
  const auto fish = Place("Clownfish", 4).Get<FishRandomAnimation>();
  fish->delta = 0;
  sea.Wait(1);
  // Not every tap sends the fish off, so it is tapped until NeedHide is set, with 30 taps as the
  // limit that keeps the loop finite.
  for (int taps = 0; !fish->NeedHide; ++taps) {
    ASSERT_LT(taps, 30);
    sea.Tap(fish->fish.Child(0));
    sea.Wait(1.2f);
  }
  EXPECT_GT(fish->fish.LocalPosition().x, 15);
  sea.Wait(6);
  EXPECT_TRUE(fish->fish.ActiveSelf());
  EXPECT_LT(Length(fish->fish.LocalPosition()), 0.01f);
}

TEST_F(Props, OfTwoSeahorsesTooNearOneLeaves) {
  const auto scene = Object::Create("Road").Add<BoatSceneController>();
  scene->SetEnabled(false);
  const Object things[] = {Place("PinkSeahorse", 6), Place("YellowSeahorse", 9), Place("Clownfish", 8)};
  sea.Wait(1);
  // Either seahorse may be the one to leave, so the check is only that exactly one stays. The
  // clownfish stands between them at 8 and must not be affected.
  EXPECT_NE(things[0].ActiveSelf(), things[1].ActiveSelf());
  EXPECT_TRUE(things[2].ActiveSelf());
}

TEST_F(Props, TheUrchinTossesEvenAHeldBoatAndGivesItBackToTheFinger) {
  const Object urchin = Place("Urchin", 7);
  float highest = 0;
  // The toss can be over before a wait ends, so the peak is gathered on every frame.
  sea.afterFrame = [&] { highest = std::max(highest, sea.BoatPosition().y); };
  LeadBoatTo(sea, {urchin.Position().x - 2, sea.boat->yPosition});
  sea.Wait(2.5f);
  EXPECT_GT(highest, 1.5f);
  // The joint is on again after the toss, so the finger that never let go has the boat back.
  EXPECT_TRUE(sea.boat->joint->Enabled());
  EXPECT_EQ(urchin.Part("Lift").Get<BoxCollider>()->size.x, CollisionHedgehog::kRestingWidth);

  sea.Release();
  sea.boat->object.SetPosition(Vec2(urchin.Position().x, sea.boat->yPosition));
  sea.boat->rigid->Stop();
  sea.Frames();
  // The peak starts afresh so the first toss does not count. For 1.5 seconds the boat must stay
  // low on the urchin, and within the next 3 it must be tossed again.
  highest = -1;
  sea.Wait(1.5f);
  EXPECT_LT(highest, 0);
  sea.Wait(3);
  EXPECT_GT(highest, 1.5f);
}

TEST_F(Props, ABunchOfBalloonsBurstsFromOneTap) {
  const Object balloons = Place("Balloons", 8);
  sea.Wait(0.2f);
  sea.Tap(balloons.GetAllInChildren<BalloonExplode>().back());
  sea.Wait(3);
  EXPECT_FALSE(balloons.GetInChildren<BalloonExplode>());
  // One tap on the last balloon bursts the others too: four sounds, one for each balloon.
  EXPECT_EQ(TimesPlayed("props/balloon"), 4);
}

TEST_F(Props, TheHamsterCooksOnlyWhileTheBoatIsNear) {
  const Object raft = Place("SnackRaft", 18);
  // A squirt can play either sound, so both are added up.
  const auto squirts = [] { return TimesPlayed("props/squirt_low") + TimesPlayed("props/squirt_high"); };
  sea.Wait(3);
  EXPECT_EQ(squirts(), 0);
  SailPast(raft.Position().x - 8);
  sea.Wait(3);
  EXPECT_GT(squirts(), 0);
  SailPast(raft.Position().x + 14);
  // Squirts heard while sailing past are legitimate, so the count is taken only once the raft is
  // 14 behind.
  const int whileNear = squirts();
  sea.Wait(3);
  EXPECT_EQ(squirts(), whileNear);
}

TEST_F(Props, ARubberToySqueaksOnceASecondAtMost) {
  Instantiate(RubberToys().front(), Vec3(sea.BoatPosition() + Vec2(5, 0), 0));
  sea.Press(kWaterAhead);
  sea.Await("the bump", [] { return TimesPlayed("toy/quack") == 1; });
  // The finger stays down, so the boat keeps pushing at the toy through these 0.9 seconds, and
  // still no second squeak may come.
  sea.Wait(0.9f);
  EXPECT_EQ(TimesPlayed("toy/quack"), 1);
}

TEST_F(Props, ARubberToyIsShovedOnlyALittleWayAndCanThenBeBumpedAgain) {
  for (const Template& recipe : RubberToys()) {
    SCOPED_TRACE(recipe.name);
    const float start = sea.BoatPosition().x + 12;
    const Object toy = Instantiate(recipe, Vec3(start, sea.BoatPosition().y, 0));
    SailPast(start + 30);
    const float left = toy.Position().x;
    // With the boat at least 30 past the start, the toy may lie only 5 to 17 beyond it, so the
    // boat has left it behind.
    EXPECT_NEAR(left, start + 11, 6);

    sea.Press(kWaterAstern);
    sea.Await("the way back", [&] { return sea.BoatPosition().x < left - 3; });
    sea.Release();
    // The boat came back from the far side to 3 short of where the toy lay. The toy is beyond that
    // point too, so it was bumped again and pushed the other way.
    EXPECT_LT(toy.Position().x, left - 3);
    toy.Destroy();
  }
}

TEST_F(Props, TheUrchinsFizzKeepsItsBallBouncing) {
  const Object ball = Place("Urchin", 10).GetInChildren<RubberToy>()->object;
  sea.Wait(6);
  // Measured only after six seconds, so the ball's first fall and early bounces cannot pass for
  // the fizz at work.
  float highest = -10;
  sea.afterFrame = [&] { highest = std::max(highest, ball.Position().y); };
  sea.Wait(3);
  EXPECT_GT(highest, 0.5f);
}

TEST_F(Props, AGiftBoxIsHeldStillUntilTheBoatIsNear) {
  const auto body = Place("GiftBox", 20).Get<Rigidbody>();
  sea.Wait(0.2f);
  EXPECT_FALSE(body->IsDynamic());
  // At 20 away the box is still held; at 14 it must already be free to move.
  SailPast(body->Position().x - 14);
  EXPECT_TRUE(body->IsDynamic());
}

TEST_F(Props, TheCakeMovesOutOfAnIslandsArea) {
  const Object cake = Place("Cake", 10);
  const Vec2 start = cake.Position2D();
  AddArea(Object::Create("Island", start), "Area", {{-4, -5}, {6, 5}}).SetTag(ConstantsBoat::islandArea);
  sea.Wait(0.2f);
  // The area reaches from 4 left of the cake to 6 right of it. The cake goes to its right edge and
  // 5 further, which makes 11, and keeps its height.
  EXPECT_EQ(cake.Position2D(), start + Vec2(11, 0));
}

TEST_F(Props, PalmsLeanWithThePassingBoat) {
  const Object grove = Place("PalmGrove", 12);
  const Object top = grove.Part("Tip");
  sea.Wait(0.5f);
  const float rest = top.Position().x;
  SailPast(grove.Position().x);
  EXPECT_GT(top.Position().x, rest + 1);
  sea.Wait(5);
  EXPECT_NEAR(top.Position().x, rest, 0.2f);
}

TEST_F(Props, TheShellShutsOnItsPearlAndStaysOpenWithoutIt) {
  const Object shell = Place("PalmGrove", 8).Part("PearlShell");
  const Object pearl = shell.Get<PearlController>()->_transformPearlInnerPart;
  sea.Wait(0.2f);
  sea.Tap(shell.Child(0));
  sea.Wait(1);
  EXPECT_TRUE(pearl.ActiveInHierarchy());
  sea.Wait(8);
  // The pearl disappears with the shell shut over it.
  EXPECT_FALSE(pearl.ActiveInHierarchy());

  sea.Tap(shell.Child(0));
  sea.Wait(1);
  // The pearl is pulled out while the shell is open; after that even ten seconds must not shut the
  // lid.
  sea.Drag(pearl, Spot::OnScreen({0.2f, 0.4f}));
  sea.Wait(10);
  EXPECT_TRUE(pearl.ActiveInHierarchy());
  EXPECT_TRUE(shell.Part("lid-open").ActiveSelf());
}

TEST_F(Props, TheOctopusTossesItsDiamondButNotOneThatWasTaken) {
  // Untouched, the gem is thrown out and falls as a dynamic body. Dragged out and stopped
  // beforehand, it must stay as it was left when the octopus is tapped.
  for (const bool takenFirst : {false, true}) {
    const Object raft = Place("SnackRaft", 6);
    const Object octopus = raft.Part("octopus-king");
    const auto gem = octopus.GetInChildren<ObjectDrag>();
    sea.Wait(0.2f);
    if (takenFirst) {
      sea.Drag(gem, Spot::OnScreen({0.2f, 0.4f}));
      gem->Stop();
    }
    sea.Tap(octopus.Part("Touch"));
    sea.Wait(1);
    EXPECT_FALSE(gem->object.IsInside(octopus));
    EXPECT_EQ(gem->rigid->IsDynamic(), !takenFirst);
    // The gem is no longer inside the octopus, so it is destroyed on its own lest it stay for the
    // second pass.
    gem->object.DestroyNow();
    raft.DestroyNow();
  }
}

TEST(PropsOnTheRoad, TheHeroSailsIntoTheCake) {
  Player player;
  StartRide(player);
  const Object cake = GoToProp(player, "Cake", -6);
  PutBoatAt(player, cake.Position().x + 1);
  EXPECT_TRUE(player.WaitUntil([] { return Hero::instance->IsIn("Cake"); }, 1));
  EXPECT_EQ(TimesPlayed("props/splat"), 1);
}

TEST(PropsOnTheRoad, SmallFishHideWhileAnIslandIsOpen) {
  Player player;
  StartRide(player);
  const Object swimmers = FindObject("SmallFish");
  VisitIsland(player, "IslandToyShop");
  EXPECT_FALSE(swimmers.ActiveSelf());
  LeaveIsland(player);
  EXPECT_TRUE(swimmers.ActiveSelf());
}

TEST(PropsOnTheRoad, NothingIsScatteredOverAnAttraction) {
  constexpr float kCalmWaterEnd = 60;  // Attractions before it are switched off.
  Player player;
  StartRide(player);
  const Object life = FindObject("Life");
  for (const char* scatter : {"WaterObjects", "SmallFish", "Swimmers"}) {
    for (const Object thing : FindObject(scatter).Children()) {
      // Inactive clearings are included, because an attraction that is hidden at the moment still
      // claims its stretch of road.
      for (const auto& clearing : FindComponents<RoadClearing>(Include::Inactive)) {
        // The toys keep to the islands' edges, and the rest swim under what is only at the surface.
        if (clearing->object.Position().x < kCalmWaterEnd || clearing->surfaceOnly) continue;
        // Only the swimmers make room for the small fish, and for the visitors, which come after the rest.
        const bool later = clearing->object.Parent().Name() == "SmallFish" || clearing->object.IsInside(life);
        if (later && std::string_view(scatter) != "Swimmers") continue;
        const Vec2 ends = clearing->Ends();
        // Both comparisons are strict, so a thing standing exactly on an end of the clearing is
        // allowed.
        EXPECT_FALSE(ends.x < thing.Position().x && thing.Position().x < ends.y)
            << thing.Name() << " in " << clearing->object.Name();
      }
    }
  }
}

}  // namespace
}  // namespace boats
