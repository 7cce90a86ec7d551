/*
 * Plays out gulls, a flock and a circling flyer in simulated time, and checks their places, facing
 * and animation states after taps and waits. The boat's own gull is tested through a whole ride,
 * from the start to the launch on the next road. The other birds are placed by recipe ahead of a
 * boat on an open sea, where a fixture wakes a gull's spawner by hand. The time limits are part of
 * what is checked: a bird that arrives or leaves too late fails.
 */
#include <gtest/gtest.h>

#include "content/life/flyers.h"
#include "content/life/gulls.h"
#include "engine/ui/event_system.h"
#include "ride/birds/bird_flying.h"
#include "ride/birds/facing.h"
#include "ride/birds/gull_spawner.h"
#include "ride/birds/island_bird.h"
#include "ride/birds/path_flyers.h"
#include "ride/birds/perched_gulls.h"
#include "ride/islands/island.h"
#include "shell/camera/object_view.h"
#include "support/open_sea.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

// The position is compared exactly, so this holds only once the gull has come to rest on its
// parent's origin and the animator has passed to idle as well.
bool BoatGullSits() {
  const Object gull = BirdFlying::instance->object;
  return gull.LocalPosition() == Vec3(0) && gull.Get<Animator>()->IsIn(BirdSit::_gullIdle);
}

bool BoatGullIsAway() { return BirdFlying::instance->object.LocalPosition().y > 15; }

// Each tap on the sky must put the landing off: the four waits make 20 s without one, while 7 s
// without a tap are enough for it afterwards.
TEST(BoatGull, LandsOnlyWhileTheChildIsIdleAndEndsWithTheRoad) {
  Player player;
  StartRide(player);
  const Spot sky = Spot::OnScreen({0.5f, 0.97f});
  for (int i = 0; i < 4; ++i) {
    player.Tap(sky);
    player.Wait(5);
    ASSERT_TRUE(BoatGullIsAway());
  }
  ASSERT_TRUE(player.WaitUntil(BoatGullSits, 7));

  player.Tap(BirdFlying::instance->object.Part("gull"));
  EXPECT_EQ(TimesPlayed("birds/flight"), 1);
  EXPECT_TRUE(player.WaitUntil(BoatGullIsAway, 6));
  ASSERT_TRUE(player.WaitUntil(BoatGullSits, 15));
  player.Tap(sky);
  EXPECT_TRUE(player.WaitUntil(BoatGullIsAway, 6));
  ASSERT_TRUE(player.WaitUntil(BoatGullSits, 15));
  // Calls the click without a tap, so that no touch of the screen can be what sends the gull off.
  BirdFlying::instance->BirdClick();
  player.Wait(1);
  EXPECT_GT(BirdFlying::instance->object.LocalPosition().y, 1.2f) << "it leaves before the hero tells of the touch";

  // The handle turns false once its bird is destroyed, which shows that the old gull went with its
  // road. The one child of the bird place is then the new road's gull.
  const Handle<BirdFlying> first = BirdFlying::instance;
  PutBoatAt(player, 925);
  SailToFinish(player);
  AwaitNextRoad(player);
  AwaitLaunch(player);
  EXPECT_FALSE(first);
  EXPECT_EQ(TheBoat()->birdPlace.ChildCount(), 1);
}

// The sea is a member, so it is built before the constructor's body adds the event system.
class Birds : public testing::Test {
 protected:
  Birds() { Object::Create("Events").Add<EventSystem>(); }

  Object Place(const Template& recipe, float ahead) {
    return Instantiate(recipe, Vec3(sea.BoatPosition().x + ahead, sea.sea.water->Level(), 0));
  }

  // Wakes a sleeping spawner, and asks it until it has made a gull.
  Handle<PerchedGull> GullOf(const Template& recipe, float ahead) {
    const Object zone = Place(recipe, ahead);
    zone.Get<ObjectView>()->CallWhenIn.Raise();
    const auto spawner = zone.GetInChildren<GullSpawner>();
    // With a single target left, there is no choice of where the gull goes.
    spawner->_target.resize(1);
    while (!zone.GetInChildren<PerchedGull>()) spawner->Generate();
    return zone.GetInChildren<PerchedGull>();
  }

  OpenSea sea;
};

TEST_F(Birds, ABuoyGullComesForTheBoatLeavesAtATapAndComesBack) {
  const auto gull = GullOf(BellBuoy(), 7);
  ASSERT_TRUE(sea.WaitUntil([&] { return gull->IsOnTarget(); }, 5));
  EXPECT_LT(Distance(gull->object.Position2D(), gull->target.Position2D()), 0.01f);
  EXPECT_EQ(TimesPlayed("boat/bell"), 0) << "the gull's box must not ring the buoy";

  sea.Tap(gull->object.Part("gull"));
  EXPECT_TRUE(sea.WaitUntil([&] { return gull->object.Position().y > gull->yOffset - 0.1f; }, 6.5f));
  // The boat is put under the middle of the gull's box, which need not be the gull's own position,
  // so that the gull has a boat to come back for.
  SetPositionX(sea.boat->object, gull->object.Get<BoxCollider>()->Bounds().Center().x);
  EXPECT_TRUE(sea.WaitUntil([&] { return gull->IsOnTarget(); }, 6));
}

TEST_F(Birds, AWaterGullCannotBeSentOffUntilItHasLanded) {
  const auto gull = GullOf(GullWaters(), 11);
  const auto animator = gull->object.Get<Animator>();
  sea.Wait(1);
  EXPECT_TRUE(animator->IsIn("Flight"));
  // A click in mid-flight must change nothing: the gull still has to reach its target within the
  // next 4 s.
  gull->BirdClick();
  ASSERT_TRUE(sea.WaitUntil([&] { return gull->IsOnTarget(); }, 4));
  sea.Wait(0.3f);
  EXPECT_TRUE(animator->IsIn(BirdSit::_gullIdle));

  // Worked out before the tap, from the side the gull faces while it sits: with a facing of -1 it
  // should end 10 lower in x.
  const float expectedX = gull->object.Position().x + 10 * FacingOf(gull->object);
  sea.Tap(gull->object.Part("gull"));
  sea.Wait(6.5f);
  EXPECT_NEAR(gull->object.Position().x, expectedX, 0.1f);
  EXPECT_NEAR(gull->object.Position().y, gull->yOffset, 0.1f);

  Island::onOpenAction.Raise();
  EXPECT_FALSE(gull->object.ActiveInHierarchy());
  Island::onCloseAction.Raise();
  sea.Wait(1);
  EXPECT_TRUE(animator->IsIn("Flight"));
}

TEST_F(Birds, AFlockStartsBirdByBirdAndLeavesPastItsTarget) {
  const Object zone = Place(Flock(), 40);
  sea.Await("the start", [&] {
    const auto flock = zone.GetInChildren<IslandBirdMove>();
    // The flock may not exist in the first frames, hence the null check. Birds start from the back
    // of the list, so the front one is still off here and on 0.8 s later.
    return flock && flock->Animators.back()->Enabled();
  });
  const auto flock = zone.GetInChildren<IslandBirdMove>();
  const Vec2 goal = flock->target.Position2D();
  EXPECT_NEAR(goal.x - flock->object.Position().x, 59.5f, 10);
  EXPECT_FALSE(flock->Animators.front()->Enabled());
  sea.Wait(0.8f);
  EXPECT_TRUE(flock->Animators.front()->Enabled());
  sea.Wait(21);
  EXPECT_LT(Distance(flock->object.Position2D(), goal + Vec2(40, 15)), 0.01f);
}

TEST_F(Birds, ACirclingBirdLooksWhereItGoesLapAfterLapAndCanBeTappedAgain) {
  const auto bird = Place(Flyers().front(), 3).GetInChildren<FlyBird>();
  const Object flyer = bird->object;
  sea.Wait(bird->timeTween + 1);
  float leftwards = 0;
  for (int i = 0; i < 600; ++i) {
    const float before = flyer.Position().x;
    sea.Frames();
    const float step = flyer.Position().x - before;
    // Near the ends of a lap the steps in x shrink and say little about direction, so those up to
    // 0.03 are not judged.
    if (std::abs(step) > 0.03f) {
      ASSERT_GT(step * FacingOf(flyer), 0);
    }
    // Sums the leftward steps alone: -0.05 adds 0.05, and 0.05 adds nothing. Without this sum, a
    // bird that hung still or flew only rightwards would pass the check of its facing.
    leftwards += std::max(-step, 0.f);
  }
  EXPECT_GT(leftwards, 8);

  for (const int taps : {1, 2}) {
    sea.Tap(flyer.Part("Acrobat"));
    sea.Wait(1.2f);
    EXPECT_EQ(TimesPlayed("island/chirp"), taps);
  }
}

}  // namespace
}  // namespace boats
