/*
 * Sails to islands, opens and closes them and checks that boat, camera, toys and scenery return to
 * how they were. Most tests either visit an island of the generated road or clear the start of the
 * road and place one there, with the boat a little before it. Opening moors the boat at the
 * island's berth and sets the static Island::opened, which closing must empty again. The last
 * suite looks at the road as a whole, once for each port.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_manager.h"
#include "analytics/vorna_analytics.h"
#include "content/islands/make_island.h"
#include "content/islands/plain_islands.h"
#include "content/ride/world_layout.h"
#include "content/toys/toys.h"
#include "content/zones/zones.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "ride/boat/boat_float.h"
#include "ride/islands/big_island.h"
#include "ride/islands/island_rope.h"
#include "ride/islands/islands_generation.h"
#include "ride/islands/seabed.h"
#include "ride/scenery/island_prop.h"
#include "shell/sound/sound.h"
#include "support/analytics_queue.h"
#include "support/island_steps.h"
#include "support/prop_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

// Every test begins with a ride already under way; the player is built before the constructor
// starts it.
class IslandTest : public testing::Test {
 protected:
  IslandTest() { StartRide(player); }

  // On the free water before the road's first island.
  Handle<Island> Place(const Template& island) {
    // Sand near the start is switched off too, so that the placed island stands on its own.
    for (const auto& sand : FindComponents<ChangeDecoration>()) {
      if (sand->object.Position().x < 100) sand->DisableDecoration();
    }
    for (const Object thing : FindObject("WaterObjects").Children()) thing.Destroy();
    const Object object = Instantiate(island);
    SetPositionX(object, 72);
    // Gives the hand-made island to the generator, since it did not come from there.
    IslandsGeneration::instance->HandleIsland(object);
    // Six before the island, near enough for it to be opened after a moment's wait.
    PutBoatAt(player, 66);
    player.Wait(0.3f);
    return object.Get<Island>();
  }

  static float CameraSize() { return Camera::Main()->orthographicSize; }

  Player player;
};

TEST_F(IslandTest, TheButtonsOpenAndCloseItAndPutEverythingBack) {
  const auto island = FindIsland("IslandLighthouse");
  const Vec3 place = island->object.Position();
  // From afar an island is shown at another scale than the 1 it has when open, so that has to be
  // remembered as well.
  const Vec3 farScale = island->object.LocalScale();
  EXPECT_FALSE(FindObject("OpenIslandButton"));
  PutBoatAt(player, place.x);
  player.Wait(0.3f);

  // The second visit finds whatever the first one failed to put back.
  for (int visit = 0; visit < 2; ++visit) {
    player.Tap("OpenIslandButton");
    player.Wait(1.5f);
    ASSERT_EQ(Island::opened, island);
    EXPECT_EQ(island->object.LocalScale(), Vec3(1));
    EXPECT_EQ(CameraSize(), island->_cameraZoomValue);
    EXPECT_LT(Distance(BoatPosition(), island->_boatPosition.Position2D()), 0.7f);
    EXPECT_EQ(island->_rope->target, TheBoat()->ropePosition);
    EXPECT_FALSE(FindObject("OpenIslandButton"));

    LeaveIsland(player);
    EXPECT_EQ(island->object.Position(), place);
    EXPECT_EQ(island->object.LocalScale(), farScale);
    EXPECT_EQ(CameraSize(), 7);
    EXPECT_FALSE(island->_rope->object.ActiveSelf() || FindObject("CloseIslandButton"));
  }

  // Sailing on must take the boat out of reach, so that the button goes away by itself.
  SailTo(player, place.x + 14);
  EXPECT_TRUE(Spot(TheBoat()).IsOnScreen());
  EXPECT_FALSE(FindObject("OpenIslandButton"));
}

TEST_F(IslandTest, AHeldFingerPushesTheBoatInsteadOfOpening) {
  const auto island = Place(PlainIsland("IslandBeach"));
  player.Press(island);
  // Held this long, the press is a push on the water and no tap, even though it began on the
  // island.
  player.Wait(1.5f);
  EXPECT_GT(BoatPosition().x, 67);
  player.Release();
  player.Frames(2);
  EXPECT_FALSE(Island::opened || BoatFloat::instance->Floating);
}

TEST_F(IslandTest, NeitherACurrentNorAFingerOnTheWaterTakesTheMooredBoatAway) {
  const auto island = Place(PlainIsland("IslandBeach"));
  OpenIsland(player, island);
  const float berth = island->_boatPosition.Position().x;
  // Lies 8 before the berth, where it could sweep up a boat that was not held fast.
  SetPositionX(MakeCurrent(), berth - 8);
  player.Wait(2);
  EXPECT_NEAR(BoatPosition().x, berth, 0.3f);
  player.Hold(Spot::OnScreen({0.95f, 0.9f}).Offset({-3, 0}), 2);
  EXPECT_NEAR(BoatPosition().x, berth, 0.3f);
}

TEST_F(IslandTest, ItTakesTheBoatFromABubbleASpoutOrASling) {
  const auto island = Place(PlainIsland("IslandBeach"));
  // Read before anything has caught the boat, to find out whether a captor leaves its own drag
  // behind.
  const float drag = TheBoat()->rigid->linearDrag;
  const auto expectMoored = [&](const char* captor) {
    SCOPED_TRACE(captor);
    island->Open();
    // Looks 1.5 and then 4.5 seconds after the opening. The later look finds a captor that lets go
    // at first and then takes the boat back.
    for (const float seconds : {1.5f, 3.f}) {
      player.Wait(seconds);
      EXPECT_LT(Distance(BoatPosition(), island->_boatPosition.Position2D()), 0.7f);
      EXPECT_TRUE(TheBoat()->isTouchable);
    }
    EXPECT_EQ(TheBoat()->rigid->linearDrag, drag);
  };
  const auto meet = [&](Object captor) {
    // Puts captor and boat in the same spot, 10 past the island, so that the boat is caught at
    // once.
    SetPositionX(captor, 82);
    PutBoatAt(player, 82);
    return captor;
  };

  const Object crater = meet(MakeCrater());
  // The island must open while the boat is inside the bubble, otherwise nothing would be taken
  // from it.
  player.Await("the bubble", [] { return !TheBoat()->isTouchable; });
  expectMoored("bubble");
  // Removed before leaving, or it could catch the boat again on the way out.
  crater.DestroyNow();
  LeaveIsland(player);

  const Object whale = meet(MakeWhale());
  player.Wait(0.2f);
  expectMoored("spout");
  whale.DestroyNow();
  LeaveIsland(player);

  DrawPalmSling(player, GoToProp(player, "PalmSling", -7), -1);
  expectMoored("sling");
}

TEST_F(IslandTest, GoingBackDuringTheOpeningFlashLeavesItClosed) {
  const auto island = Place(PlainIsland("IslandBeach"));
  const Vec3 farScale = island->object.LocalScale();
  player.Tap(island);
  // The island counts as open from the tap on, while the flash is still running.
  ASSERT_TRUE(Island::opened);
  player.PressBack();
  // Gives a forgotten rest of the opening time to show itself.
  player.Wait(2);
  EXPECT_FALSE(Island::opened || FindObject("CloseIslandButton"));
  EXPECT_EQ(island->object.LocalScale(), farScale);
  EXPECT_EQ(CameraSize(), 7);
}

TEST_F(IslandTest, ABoatTakenFarAwayFromAnIslandKeepsTheCamera) {
  VisitIsland(player, "IslandLighthouse");
  LeaveIsland(player);
  // Moves the boat in one jump, without sailing past the island's edge.
  PutBoatAt(player, 30);
  player.Wait(2);
  EXPECT_TRUE(Spot(TheBoat()).IsOnScreen());
  EXPECT_FALSE(FindObject("OpenIslandButton"));
}

TEST_F(IslandTest, EveryThingOnEveryPlainIslandAnswersATapAndComesToRest) {
  player.Resize(1024, 768);
  for (const Template& plain : PlainIslands()) {
    const auto island = Place(plain);
    OpenIsland(player, island);
    for (const auto& prop : island->object.GetAllInChildren<IslandProp>()) {
      SCOPED_TRACE(plain.name + " " + prop->object.Name());
      const AudioClip clip = prop->object.Get<Sound>()->clip;
      // Compared with the count before the tap, as the same clip may have been played for another
      // prop.
      const int played = clip.TimesPlayed();
      const Mat4 rest = prop->object.WorldMatrix();
      const Rect area = prop->object.Get<Collider>()->Bounds();
      // Others may stand before it, but some of it must be within reach.
      for (int i = 0; i < 9 && prop->object.WorldMatrix() == rest; ++i) {
        // Walks a grid of three by three within the prop's bounds: i = 0 is the upper left at 0.35
        // of the size from the centre, i = 4 the centre and i = 8 the lower right. The loop stops
        // at the first tap that moves the prop.
        player.Tap(Spot::InWorld(area.Center() + area.Size() * 0.35f * Vec2(i % 3 - 1, 1 - i / 3)));
        player.Frames(2);
      }
      EXPECT_NE(prop->object.WorldMatrix(), rest);
      EXPECT_GT(clip.TimesPlayed(), played);
      player.Wait(1);
      // Compares the whole matrix, so a prop left slightly turned or scaled fails as well.
      EXPECT_EQ(prop->object.WorldMatrix(), rest);
    }
    LeaveIsland(player);
    island->object.DestroyNow();
  }
}

TEST_F(IslandTest, ToysAboutAnOpenGameArePutAwayUntilItCloses) {
  const float x = FindIsland("IslandFishing")->object.Position().x;
  // One toy on the surface and one near the seabed, since both depths have to be cleared for a
  // game.
  const Object beside = Instantiate(ToyTemplate("duck"), Vec3(x + 9, World::kWaterLevel, 0));
  const Object below = Instantiate(ToyTemplate("crown"), Vec3(x - 8, World::kFloorY + 1, 0));
  VisitIsland(player, "IslandFishing");
  EXPECT_FALSE(beside.ActiveSelf());
  EXPECT_FALSE(below.ActiveSelf());
  LeaveIsland(player);
  EXPECT_TRUE(beside.ActiveSelf());
  EXPECT_TRUE(below.ActiveSelf());
}

TEST_F(IslandTest, TheIsletsOnTheHorizonStayWhileAnIslandIsOpen) {
  std::vector<Object> shown;
  for (const Object islet : FindObject("Islets").Children()) {
    // Some islets may be hidden to begin with; those are left out.
    if (islet.ActiveSelf()) shown.push_back(islet);
  }
  VisitIsland(player, "IslandFishing");
  for (const Object islet : shown) EXPECT_TRUE(islet.ActiveSelf()) << islet.Name() << " at " << islet.Position().x;
}

TEST_F(IslandTest, AFullIslandLosesOneLooseThing) {
  const auto island = Place(PlainIsland("IslandBeach"));
  // A limit of 0 with no objects counts as full, yet there is nothing to take away.
  island->objectsMaxCount = 0;
  EXPECT_NO_THROW(island->CheckObjectsCount()) << "there is nothing to lose";
  // The limit itself counts as full. The first toy makes 1 and stays; the second makes 2, and one
  // of them is removed, which leaves 1 again.
  island->objectsMaxCount = 2;
  for (int arrivals = 0; arrivals < 2; ++arrivals) {
    island->objects.AddChild("Toy");
    island->CheckObjectsCount();
    // The surplus toy does not vanish at once, so the count is taken after its exit.
    player.Wait(2.1f);
    EXPECT_EQ(island->objects.ChildCount(), 1);
  }
}

TEST_F(IslandTest, GamesAndPlainIslandsAreReportedDifferently) {
  // Without a host, events are queued but never sent.
  FindComponent<AnalyticsManager>()->enableAnalytics = true;
  const auto client = FindComponent<VornaAnalytics>();
  client->enableAnalytics = true;
  const std::vector<Template> islands = {PlainIsland("IslandBeach"),
                                         {"Crane", [] { return MakeIsland("Crane", "kit/base-quay"); }}};
  std::vector<std::string> reported;
  for (const Template& recipe : islands) {
    const auto island = Place(recipe);
    OpenIsland(player, island);
    LeaveIsland(player);
    island->object.DestroyNow();
  }
  for (const Table& event : QueuedEvents()) {
    // A plain island is reported under "name" and a game under "game"; events with neither give an
    // empty string and are skipped.
    const std::string island = ParamOf(event, "name").Or(ParamOf(event, "game").Or(std::string()));
    if (!island.empty()) reported.push_back(event["event"].Or(std::string()) + " " + island);
  }
  // The plain island is reported once, the game at its start and at its end, in the order in which
  // they were visited.
  EXPECT_THAT(reported, testing::ElementsAre("tapon_Island IslandBeach", "minigame_start Crane(Clone)",
                                             "minigame_complete Crane(Clone)"));
}

class RoadScenery : public testing::TestWithParam<PortNameEnum> {};

TEST_P(RoadScenery, IslandsLineTheWholeRoad) {
  Player player;
  StartRide(player, {.port = GetParam()});
  EXPECT_EQ(FindComponents<BigIsland>().size(), 2u);
  EXPECT_GE(FindComponents<Island>().size(), 14u);

  EXPECT_GT(FindObject("WaterObjects").Children().back().Position().x, 800);

  // Far islands slide with the camera, so each stretch is looked at from where it is.
  for (float x = 70; x < 900; x += 40) {
    PutBoatAt(player, x);
    const auto isNear = [x](const auto& land) {
      return land->sprite.Name().starts_with("kit/base-") && std::abs(land->object.Position().x - x) < 25;
    };
    // Lets the islands follow the camera to the new place before they are looked for.
    player.Frames(3);
    EXPECT_TRUE(std::ranges::any_of(FindComponents<SpriteRenderer>(), isNear)) << "two empty screens at " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, RoadScenery,
                         testing::Values(PortNameEnum::PortDino, PortNameEnum::PortNorway, PortNameEnum::PortPirate,
                                         PortNameEnum::PortSeaport, PortNameEnum::PortWizard));

}  // namespace
}  // namespace boats
