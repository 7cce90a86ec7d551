/*
 * Plays a crane game in which a hook fetches blocks from a pile, puts them on a ship and the
 * player swipes the loaded ship away. The fixture opens the island, then takes ship and pile from
 * the hook. Blocks are switched off and used again rather than made anew, which several tests
 * check by counting them. The speech bubble's test needs no ride and runs on a bare Stage.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "minigames/crane/crane_block.h"
#include "minigames/crane/hook_base.h"
#include "minigames/crane/ship_container.h"
#include "minigames/speech_bubble.h"
#include "ride/hero/hero.h"
#include "support/crane_steps.h"
#include "support/island_steps.h"
#include "support/log_watch.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

class CraneGame : public testing::Test {
 protected:
  void SetUp() override {
    StartRide(player, {.port = PortNameEnum::PortSeaport});
    island = VisitIsland(player, "Crane");
    hook = TheCraneHook();
    ship = hook->shipContainer;
    pile = hook->blocksContainer;
  }

  // Inactive blocks count as well, since a block waiting for reuse is switched off. Without them a
  // pooled block would look as if it had been destroyed.
  size_t BlocksMade() const { return island->object.GetAllInChildren<CraneBlock>(Include::Inactive).size(); }
  // Place and At are opposites: one turns a world position into the island's own coordinates, the
  // other turns such coordinates into a spot to touch. Limits can thus be written as fixed numbers
  // wherever the island lies.
  Vec2 Place(Object object) const { return island->object.ToLocal(object.Position2D()); }
  Spot At(Vec2 place) const { return Spot::InWorld(island->object.ToWorld(place)); }

  Player player;
  Handle<Island> island;
  Handle<Hook> hook;
  Handle<ShipContainer> ship;
  Handle<CraneBlocks> pile;
};

TEST_F(CraneGame, ALoadedShipSailsAndComesBackEmptyAndItsBlocksAreReused) {
  const Vec2 berth = Place(ship->object);
  const Vec2 boat = BoatPosition();
  LoadBlockByTaps(player, -2);
  LoadBlockByDragging(player, 0);
  // The load is kept, so that the same two blocks can be followed out to sea and back.
  const CraneBlocks::Blocks load = pile->GetBlocksOnShip();
  ASSERT_EQ(load.size(), 2u);
  EXPECT_NEAR(BoatPosition().x, boat.x, 0.5f);

  SwipeShip(player);
  player.Await("the ship to leave", [&] { return Place(ship->object).x > berth.x + 15; });
  for (const auto& block : load) EXPECT_NEAR(block->object.Position().x, ship->object.Position().x, 3.3f);
  player.Await("the ship to return", [&] { return !ship->isShipSail; });
  EXPECT_NEAR(Place(ship->object).x, berth.x, 0.01f);
  for (const auto& block : load) EXPECT_FALSE(block->object.ActiveSelf());
  EXPECT_TRUE(FindObject("Wish"));

  LoadBlockByTaps(player, -2);
  LoadBlockByTaps(player, 0);
  EXPECT_EQ(pile->GetBlocksOnShip().size(), 2u);
  // Four loadings have been made with two objects. A count of 4 would mean that the second load
  // was not taken from the returned blocks.
  EXPECT_EQ(BlocksMade(), 2u);
}

TEST_F(CraneGame, ANarrowScreenShowsTheBoatAndTheWish) {
  player.Resize(960, 720);
  player.Frames(2);
  EXPECT_TRUE(Spot::InWorld(BoatPosition() - Vec2(2.5f, 0)).IsOnScreen());
  EXPECT_TRUE(Spot("Wish").Offset({1, 0}).IsOnScreen());
}

TEST_F(CraneGame, TheShipStaysWhenEmptyOrSwipedToTheLeft) {
  SwipeShip(player);
  player.Frames(2);
  EXPECT_TRUE(ship->_animator->IsIn("Sad"));
  LoadBlockByTaps(player, 0);
  // The ship is loaded by now, so only the direction of the swipe, to the left, can keep it from
  // sailing.
  SwipeShip(player, -1.5f);
  EXPECT_FALSE(ship->isShipSail);
}

TEST_F(CraneGame, HookAndCarriageKeepToTheirLimitsAndPullEachOtherAlong) {
  const Object carriage = hook->_hookBase->object;
  player.Press(hook);
  player.MoveTo(At({8.5f, -2}), 1);
  // The finger goes to (11, -3), beyond both limits. The hook stops at the ship's boundary in x
  // and at height 3.
  player.MoveTo(At({11, -3}), 1);
  EXPECT_NEAR(hook->object.Position().x, ship->maxBoundaryX, 0.05f);
  EXPECT_NEAR(Place(hook->object).y, 3, 0.05f);
  // A second finger must not take the carriage while the first holds the hook.
  player.Press(carriage, 1);
  EXPECT_FALSE(hook->_hookBase->IsTouchBegan());
  player.Release(1);
  // The pause ends the hold although the finger is not lifted, so the hook climbs from 3 back to
  // its rest at 5.5.
  player.PauseAndResume();
  player.Wait(0.3f);
  EXPECT_NEAR(Place(hook->object).y, 5.5f, 0.01f);
  player.Release();

  // The carriage is dragged towards -5 but stops near 0.5, and the hook has to follow it there.
  player.Drag(carriage, At({-5, 7}), 2);
  player.Wait(0.3f);
  EXPECT_NEAR(Place(carriage).x, 0.5f, 0.1f);
  EXPECT_NEAR(Place(hook->object).x, Place(carriage).x, 0.01f);
}

TEST_F(CraneGame, ATapOnTheHangingBlockDropsItAndThePileServesAgain) {
  FetchBlockByTap(player);
  const auto block = hook->catchedBlock;
  block->OnPointerClick({});  // By itself: a finger would tap the hook as well.
  EXPECT_FALSE(hook->hasBlock());
  player.Await("the block to be back in the pile", [&] { return !block->object.ActiveSelf(); });
  // The block has already returned to the pile by itself. A second entry could hand the same block
  // out for both of the loads that follow.
  pile->AddBlockToPool(block);

  LoadBlockByTaps(player, -2);
  LoadBlockByTaps(player, 0);
  EXPECT_EQ(pile->GetBlocksOnShip().size(), 2u) << "the block was pooled twice";
}

TEST_F(CraneGame, ATappedBlockIsFetchedAndATapThatFetchesNothingDoesNotJamTheShip) {
  LoadBlockByTaps(player, 0);
  const auto block = pile->GetBlocksOnShip().front();
  player.Tap(block);
  player.Wait(1);
  ASSERT_EQ(hook->catchedBlock, block);
  player.Tap(At({5, 2}));
  player.Wait(2);

  player.Tap(block);
  ASSERT_TRUE(CraneBlock::Clicked);
  pile->AddBlockToPool(block);  // Gone before the hook gets there.
  player.Wait(1);
  // The flag is shared by all blocks, so one left set after a failed fetch would outlast its
  // block. The final load checks that play goes on.
  EXPECT_FALSE(CraneBlock::Clicked);
  LoadBlockByTaps(player, 0);
}

TEST_F(CraneGame, ClosingInTheMiddleOfPlayPutsEverythingBack) {
  const Vec2 start = hook->object.LocalPosition();
  const Vec2 berth = ship->object.LocalPosition();
  // The moments are a fetch just begun, a block on a hook held by finger 1, a ship just swiped,
  // and a ship two seconds under way.
  const std::function<void()> moments[] = {
      [&] { player.Tap("PileOfBlocks"); },
      [&] {
        FetchBlockByTap(player);
        player.Press(hook, 1);
        player.MoveTo(ship, 0.5f, 1);
      },
      [&] {
        LoadBlockByTaps(player, 0);
        SwipeShip(player);
      },
      [&] {
        LoadBlockByDragging(player, 0);
        SwipeShip(player);
        player.Wait(2);
      },
  };
  for (const auto& playUntil : moments) {
    EXPECT_FALSE(Hero::instance->object.ActiveSelf());
    playUntil();
    // This is read before leaving, because closing the island may end the hook's touch while the
    // finger is still down.
    const bool fingerDown = hook->IsTouchBegan();
    LeaveIsland(player);
    if (fingerDown) player.Release(1);
    player.Wait(0.5f);
    EXPECT_TRUE(Hero::instance->object.ActiveSelf());
    EXPECT_EQ(Vec2(hook->object.LocalPosition()), start);
    EXPECT_EQ(Vec2(ship->object.LocalPosition()), berth);
    // Closing removes blocks rather than hiding them: the count includes inactive ones and must
    // still be 0.
    EXPECT_EQ(BlocksMade(), 0u);
    // A wish elsewhere in the scene is allowed; only one inside this island counts as left over.
    EXPECT_FALSE(FindObject("Wish") && FindObject("Wish").IsInside(island->object));
    VisitIsland(player, "Crane");
  }
  LoadBlockByTaps(player, 0);
}

TEST_F(CraneGame, APileWithoutKindsMakesNothingAndSaysSoOnce) {
  pile->_blockPrefabs.clear();
  const LogWatch log;
  for (int tap = 0; tap < 2; ++tap) {
    player.Tap("PileOfBlocks");
    player.Wait(2);
  }
  EXPECT_FALSE(hook->hasBlock());
  // Two taps ask for a block, yet the empty list is reported a single time.
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(SpeechBubble, WithoutItsCloudItReportsAndSwitchesOff) {
  Stage stage;
  const LogWatch log;
  const auto bubble = Object::Create("Bubble").Add<SpeechBubble>();
  // Two frames show that the bubble doesn't repeat its report once it has switched itself off.
  stage.Frames(2);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Sprite Renderer or Island is null"), std::string::npos);
  EXPECT_FALSE(bubble->Enabled());
}

}  // namespace
}  // namespace boats
