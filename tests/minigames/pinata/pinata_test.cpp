/*
 * Drives the pinata island by tapping its target and watching what comes of it: toys, super hits,
 * swings, and toys that are carried or tapped aboard. The fixture counts toys through the _onAdd
 * event, and the helpers rely on that count to tell when a hit gave one. The last test needs no
 * island and works on two PinataToyShoot components directly.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/toys/toys.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "minigames/pinata/pinata_controller.h"
#include "minigames/pinata/pinata_toy_shoot.h"
#include "ride/hero/hero.h"
#include "support/cargo_steps.h"
#include "support/island_steps.h"
#include "support/log_watch.h"

namespace boats {
namespace {

using testing::ElementsAre;

class PinataTest : public testing::Test {
 protected:
  PinataTest() {
    StartRide(player, {.port = PortNameEnum::PortDino});
    island = VisitIsland(player, "IslandPinata");
    pinata = island->object.GetInChildren<PinataController>();
    pinata->_pinataToy->_onAdd.Add(Unowned(), [this] { ++toys; });
  }

  // The pause lets the pinata accept the next tap, since one that follows too quickly is lost.
  void Hit() {
    player.Tap("PinataTarget");
    player.Wait(0.2f);
  }

  Handle<ObjectDrag> KnockOutAToy() {
    // Toys come only on certain hits, so it keeps hitting until the count changes. The newest toy
    // is then the last child of the island's objects.
    for (const int before = toys; toys == before;) Hit();
    const auto toy = island->objects.Children().back().Get<ObjectDrag>();
    player.Wait(3);
    return toy;
  }

  Player player;
  Handle<Island> island;
  Handle<PinataController> pinata;
  int toys = 0;
};

TEST_F(PinataTest, ToysAndSuperHitsComeOnTheirCountsWhichOutlastAClosing) {
  std::vector<int> toyHits, superHits;
  for (int hit = 1; hit <= 54; ++hit) {
    const int before = toys;
    Hit();
    EXPECT_LT(pinata->object.Position().y, island->object.Part("PinataRope").Position().y - 0.5f);
    if (toys > before) toyHits.push_back(hit);
    if (pinata->_animator->IsIn("SuperHit")) superHits.push_back(hit);
    if (hit == 1 || hit == 12) {
      EXPECT_TRUE(Hero::instance->IsIn(hit == 1 ? "Fun2" : "Fun"));
    }
    if (hit != 20) continue;
    LeaveIsland(player);
    // A click while the island is closed must not count. If it did, the toy due on hit 23 would
    // come on hit 22.
    pinata->PinataClick();
    OpenIsland(player, island);
  }
  // The gaps between toys are 11, 11, 10, 11 and 10 hits, and every super hit falls on a hit that
  // also gives a toy.
  EXPECT_THAT(toyHits, ElementsAre(1, 12, 23, 33, 44, 54));
  EXPECT_THAT(superHits, ElementsAre(12, 33, 54));
}

TEST_F(PinataTest, HitsPushRightAndLeftInTurnAndTooQuickATapIsLost) {
  const float rest = pinata->object.Position().x;
  player.Tap("PinataTarget");
  player.Tap("PinataTarget");
  player.Wait(0.2f);
  EXPECT_GT(pinata->object.Position().x, rest + 0.2f);
  // This also shows that the second quick tap was dropped: had it counted, the turn would now be
  // to the right again.
  Hit();
  EXPECT_LT(pinata->object.Position().x, rest - 0.2f);
}

TEST_F(PinataTest, AToyFallsOnTheLawnAndIsCarriedOrTappedAboard) {
  const auto carried = KnockOutAToy();
  EXPECT_NEAR(carried->object.Position().y - island->object.Position().y, 1.3f, 0.5f);
  EXPECT_NEAR(carried->object.WorldScale().x, 1.15f, 0.01f);
  player.Press(Spot(carried).Offset({0, 0.9f}));  // By its very edge.
  // The target is raised by the same 0.9 as the grip, so the toy's middle, not its edge, comes to
  // the container.
  player.MoveTo(Spot(DropToBoat::Instance->objectsContainer()).Offset({0, 0.9f}), 1);
  player.Wait(0.4f);
  player.Release();
  player.Wait(1);
  EXPECT_EQ(DropToBoat::Instance->GetDropped(), carried);

  TapAboard(player, KnockOutAToy());
}

TEST_F(PinataTest, ClosingInMidSwingKeepsPinataAndToysOnTheIsland) {
  player.Wait(3);
  const Vec2 rest = pinata->object.LocalPosition();
  Hit();
  // The very first hit gives a toy, so child 0 exists already.
  const Object toy = island->objects.Child(0);
  LeaveIsland(player);
  player.Wait(2);
  EXPECT_LT(Distance(Vec2(pinata->object.LocalPosition()), rest), 0.3f);
  EXPECT_NEAR(toy.LocalPosition().y, 1.3f, 0.5f);
  EXPECT_LT(toy.Get<SortingGroup>()->sortingOrder, ConstantsBoat::onSceneOrder);

  // Sailing far off and coming back checks that the places last beyond the closing itself.
  PutBoatAt(player, BoatPosition().x + 80);
  player.Wait(1);
  VisitIsland(player, "IslandPinata");
  player.Wait(3);
  EXPECT_LT(Distance(Vec2(pinata->object.LocalPosition()), rest), 0.3f);
  EXPECT_NEAR(toy.LocalPosition().y, 1.3f, 0.5f);
  TapAboard(player, toy.Get<ObjectDrag>());
}

TEST(PinataToyShoot, TwoShootersShareOneBagAndAnEmptyOneComplainsOnce) {
  Stage stage;
  const Object tree = Object::Create("Tree");
  const auto first = tree.Add<PinataToyShoot>(), second = tree.Add<PinataToyShoot>();
  {
    const LogWatch log;
    first->ShootAToy();
    first->ShootAToy();
    EXPECT_EQ(log.Errors().size(), 1);
  }
  first->_prefabs = second->_prefabs = Foods();
  second->_commonRandomWith = first;
  // The shooters take turns, second on even i and first on odd. As many draws as there are foods
  // give each kind once only if both draw from the same bag; separate bags could repeat a kind.
  for (std::size_t i = 0; i < Foods().size(); ++i) (i % 2 == 0 ? second : first)->InitAToy();
  std::set<std::string> kinds;
  for (const Object toy : tree.Children()) kinds.insert(toy.Name());
  EXPECT_EQ(kinds.size(), Foods().size());
}

}  // namespace
}  // namespace boats
