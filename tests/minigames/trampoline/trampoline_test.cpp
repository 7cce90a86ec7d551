/*
 * Plays the trampoline island through touches and follows the hero by the controller's state, its
 * jump power and the height of the feet. SetUp opens the island and waits until the hero stands
 * still, since every measure is taken from the cloth at rest. Taps build jump power, drags pull
 * the hero into the cloth or lift it out, and the last tests close or destroy the game in the
 * middle of play. Drags use pointer 1, which must be released with the same number.
 */
#include <gtest/gtest.h>

#include "content/minigames/trampoline/trampoline_island.h"
#include "engine/animation/animator.h"
#include "minigames/trampoline/trampoline_hero_controller.h"
#include "ride/boat_data.h"
#include "ride/hero/hero.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

using enum TrampolineStates;

class TrampolineGame : public testing::Test {
 protected:
  void SetUp() override {
    StartRide(player, {.boat = "Galleon", .port = PortNameEnum::PortDino});
    game = VisitIsland(player, "Trampoline")->object.GetInChildren<TrampolineController>();
    hero = game->_heroController->heroTransform;
    AwaitRest();
  }

  // From the middle of the cloth at rest.
  Vec2 Feet() const { return hero.Position2D() - game->object.Position2D() - Vec2(0, game->_heroOffsetY); }
  Spot At(Vec2 place) const { return Spot::InWorld(game->object.ToWorld(place)); }
  void AwaitState(TrampolineStates state) {
    player.Await(
        "the next state", [&] { return game->currentState == state; }, 20);
  }
  // Standing alone is not enough: the jump power must also be used up, or another bounce could
  // still follow. The second after it lets the cloth settle.
  void AwaitRest() {
    player.Await(
        "the hero to stand", [&] { return game->currentState == Standing && game->JumpPower() == 0; }, 25);
    player.Wait(1);
  }
  // Reads the feet on the first frame found in Landing, just after the rise has ended, so the
  // result is close to the top of the jump. It waits for Jumping first, so a landing already under
  // way is not taken for the next one.
  Vec2 NextPeak() {
    AwaitState(Jumping);
    AwaitState(Landing);
    return Feet();
  }
  // Takes the hero 1.3 above the feet and moves it by the given amount. The pointer is left down,
  // so the caller decides when to release.
  void Carry(Vec2 by) {
    const Vec2 grip = Feet() + Vec2(0, 1.3f);
    player.Press(At(grip), 1);
    player.MoveTo(At(grip + by), 0.5f, 1);
    player.Wait(0.4f);
  }

  Player player;
  Handle<TrampolineController> game;
  Object hero;
  // A tap here gives power without aim, so the hero goes straight up.
  const Vec2 kBesideTheReach{3, 4};
};

TEST_F(TrampolineGame, OneTapIsOneBounceAndManyAddUpToALimitAndDieDown) {
  EXPECT_TRUE(hero.Find("HeroOtterFigure"));
  player.Tap(At(kBesideTheReach));
  const Vec2 hop = NextPeak();
  EXPECT_GT(hop.y, 0.7f);
  EXPECT_NEAR(hop.x, 0, 0.01f);
  EXPECT_EQ(game->JumpPower(), 0);

  for (int tap = 0; tap < 20; ++tap) player.Tap(At(kBesideTheReach));
  // Twenty taps do not add up without end; the power stops at 11 or below.
  EXPECT_LE(game->JumpPower(), 11);
  // The taps can fall while an earlier bounce is under way. Waiting for Landed makes the next peak
  // the one that has their power.
  AwaitState(Landed);
  const float highest = NextPeak().y;
  EXPECT_GT(highest, 4.5f);
  EXPECT_TRUE(Spot(hero).Offset({0, 1}).IsOnScreen());
  for (int bounce = 0; bounce < 3; ++bounce) NextPeak();
  // Three peaks are skipped and the fourth after the highest is compared, so the loss has had time
  // to show.
  EXPECT_LT(NextPeak().y, highest - 1);

  float deepest = 0;
  player.afterFrame = [&] { deepest = std::min(deepest, game->_trampolineFixedJoint->object.LocalPosition().y); };
  AwaitRest();
  player.afterFrame = nullptr;
  EXPECT_LT(deepest, -0.5f) << "the cloth does not give";
}

TEST_F(TrampolineGame, ATapWithinReachAimsTheJumpAndFeedsTheNextOnes) {
  player.Tap(At({-1.9f, 3.5f}));
  EXPECT_LT(NextPeak().x, -0.4f);
  EXPECT_EQ(game->JumpPower(), 9);
}

TEST_F(TrampolineGame, PulledIntoTheClothTheHeroIsSlungUpAndAcross) {
  Carry({1.2f, -3});
  EXPECT_TRUE(game->_trampolineFixedJoint->Enabled());
  // The finger went down by 3 but the feet sink only about 1.3, as the cloth holds the hero back.
  EXPECT_NEAR(Feet().y, -1.3f, 0.2f);
  EXPECT_EQ(hero.GetInChildren<Animator>()->GetInteger("DragPower"), 4);
  player.Release(1);
  const Vec2 peak = NextPeak();
  // Pulled to the right, the hero flies to the left, like a stone from a sling.
  EXPECT_LT(peak.x, 0);
  EXPECT_GT(peak.y, 4);

  bool stood = false;
  player.afterFrame = [&] { stood = stood || game->currentState == Standing; };
  AwaitState(Jumping);
  player.afterFrame = nullptr;
  EXPECT_FALSE(stood) << "with bounces to come it sinks into the cloth before it springs off again";
}

TEST_F(TrampolineGame, LiftedOutTheHeroHangsFreeWithinItsLimitsAndFallsWhenLetGo) {
  Carry({-5, 4});
  EXPECT_FALSE(game->_trampolineFixedJoint->Enabled());
  // The finger goes 5 to the left, and the hero stops at the left bound.
  EXPECT_NEAR(hero.Position().x, game->GetTampolineBounds().min.x, 0.05f);
  EXPECT_EQ(hero.GetInChildren<Animator>()->GetInteger("DragPower"), 0);
  player.Release(1);
  AwaitRest();
  EXPECT_NEAR(Feet().x, 0, 0.1f);
}

TEST_F(TrampolineGame, AThrowDownGivesPowerByItsSpeedAndAThrowUpByItsHeight) {
  Carry({0, 3});
  player.Release(1);
  // Sets the state and speed of a release directly and runs one physics step, so the power for an
  // exact speed can be read. Downward speeds are negative: -45 gives 10, -16 gives 5 and -1 is too
  // slow to count.
  const auto letGoAt = [&](float speed) {
    game->currentState = DragEnded;
    hero.Get<Rigidbody>()->velocity = Vec2(0, speed);
    game->OnPhysicsStep();
    return game->JumpPower();
  };
  EXPECT_EQ(letGoAt(-45), 10);
  EXPECT_EQ(letGoAt(-16), 5);
  EXPECT_EQ(letGoAt(-1), 0);
  // A throw up gives nothing at first; its power comes from the height and is there by the time
  // the hero is landing.
  EXPECT_EQ(letGoAt(5), 0);
  AwaitState(Landing);
  EXPECT_GE(game->JumpPower(), 6);

  letGoAt(5);
  EXPECT_EQ(letGoAt(-16), 5);
  // One more step, because power from the earlier throw up would be added late.
  game->OnPhysicsStep();
  EXPECT_EQ(game->JumpPower(), 5) << "caught on its way up and thrown down, it forgets the throw up";
}

TEST_F(TrampolineGame, ClosingInTheMiddleOfPlayLeavesNoJointOn) {
  for (const bool pulled : {true, false}) {
    if (pulled) Carry({1, -2});
    if (!pulled) player.Tap(At({1, 5}));
    // In the pulled case the island closes with the pointer still down, and the release comes only
    // afterwards; it must not turn a joint on again.
    LeaveIsland(player);
    if (pulled) player.Release(1);
    EXPECT_FALSE(game->_trampolineFixedJoint->Enabled());
    EXPECT_FALSE(hero.Get<TargetJoint>()->Enabled());
    EXPECT_EQ(game->currentState, Disabled);
    EXPECT_FALSE(hero.ActiveSelf());
    EXPECT_TRUE(Hero::instance->object.ActiveSelf());

    VisitIsland(player, "Trampoline");
    AwaitRest();
    EXPECT_NEAR(Feet().y, -0.2f, 0.15f);
    player.Tap(At(kBesideTheReach));
    EXPECT_NEAR(NextPeak().x, 0, 0.05f);
    AwaitRest();
  }
}

TEST_F(TrampolineGame, DestroyedInTheMiddleOfPlayItGivesTheRideItsHeroBack) {
  const Object rideHero = Hero::instance->object;
  // The island is destroyed without being closed, so the hero has to be given back on destruction.
  game->object.Parent().DestroyNow();
  EXPECT_TRUE(rideHero.ActiveSelf());
}

TEST_F(TrampolineGame, AGarageWithoutAHeroGetsTheFirst) {
  BoatData::instance->garageType = GarageNameEnum::None;
  // No figure belongs to the garage None, so the island is built with the axolotl, the first on
  // its list.
  EXPECT_TRUE(Instantiate(TrampolineIsland()).Find("HeroAxolotlFigure"));
}

}  // namespace
}  // namespace boats
