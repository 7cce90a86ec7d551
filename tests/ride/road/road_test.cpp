/*
 * Plays whole roads as a child would, from launch to finish, photograph and next road, and checks
 * the state that has to survive or be dropped on the way. The tests steer through a Player and
 * shared ride steps, then read singletons such as BoatData, BoatsManager and UserPreferences.
 * Since a new road replaces scene objects, values needed for comparison are read before the road
 * changes. Two tests at the end call a single manager or controller without a ride.
 */
#include <gtest/gtest.h>

#include "common/settings.h"
#include "content/ports/ports.h"
#include "content/ride/world_layout.h"
#include "content/toys/toys.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "persistence/user_preferences.h"
#include "ride/boat_data.h"
#include "ride/cargo/object_drag.h"
#include "ride/hero/hero.h"
#include "ride/port_data.h"
#include "ride/road/boat_scene_controller.h"
#include "ride/road/boats_garrage.h"
#include "ride/road/boats_manager.h"
#include "ride/road/finish.h"
#include "ride/road/start_button_boats.h"
#include "shell/camera/photograph.h"
#include "support/analytics_queue.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"
#include "support/test_server.h"

namespace boats {
namespace {

// Where the boat comes to rest after a finish, 10.5 short of the finish port.
constexpr float kParkingX = World::kFinishPortX - 10.5f;

// The role brings its own underscore, as in "PortSeaport_start". The result tests false when there
// is no such object.
Object PortObject(int index, const char* role) { return FindObject(ToString(PortNameEnum(index)) + role); }

// Starts at 930, a little before the line near 942, so that a test need not sail the whole road.
void CrossTheFinishLine(Player& player) {
  PutBoatAt(player, 930);
  SailToFinish(player);
}

TEST(Road, ThreeInARowByTouchesEachFromThePortJustReached) {
  Player player;
  int reloads = 0;
  BoatsGarrage::onBoatsReLoaded.Add(Unowned(), [&] { ++reloads; });
  ReachRide(player, {.port = PortNameEnum::PortWizard});

  int start = static_cast<int>(PortNameEnum::PortWizard);
  for (const Steering steering : {Steering::HoldWater, Steering::Drag, Steering::HoldWater}) {
    AwaitLaunch(player);
    // Read before sailing, because the next road chooses a finish of its own. The port reached
    // here must then be that road's start.
    const int finish = PortData::currentFinishPortIndex;
    ASSERT_TRUE(PortObject(start, "_start"));
    ASSERT_TRUE(PortObject(finish, "_finish"));
    EXPECT_NE(finish, start);
    EXPECT_TRUE(Hero::instance->object.IsInside(TheBoat()->object));

    SailToFinish(player, steering);
    EXPECT_NEAR(BoatPosition().x, 942, 2);
    AwaitNextRoad(player);
    start = finish;
  }
  EXPECT_EQ(UserPreferences::Instance()->TrackCounter(), 3);
  EXPECT_EQ(reloads, 2);
}

TEST(Road, AReloadedOneNeitherTowsTheBoatAwayNorFinishesByItself) {
  Player player;
  StartRide(player);
  CrossTheFinishLine(player);
  const Handle<BoatsManager> oldRoad = BoatsManager::instance;
  // The old handle turns false once its manager is destroyed. Waiting for that as well as for a
  // new instance keeps the checks below from running on the old road.
  player.Await(
      "the next road", [=] { return !oldRoad && BoatsManager::instance; }, 45);
  player.Frames(3);
  EXPECT_FALSE(TheBoat()->joint->Enabled());

  float previousX = BoatPosition().x;
  // Watches 1200 frames, twenty seconds at 60 a second, with no touch at all. The bound of 20
  // catches a slow tow, and the limit of 0.5 per frame catches a sudden jump that stays within
  // that bound.
  for (int frame = 0; frame < 20 * 60; ++frame) {
    player.Frames();
    ASSERT_FALSE(Finish::isFinish);
    ASSERT_LT(std::abs(BoatPosition().x), 20);
    ASSERT_NEAR(BoatPosition().y, World::kBoatRestY, 1);
    ASSERT_NEAR(BoatPosition().x, previousX, 0.5f) << "the boat jumped before the child's eyes";
    previousX = BoatPosition().x;
  }
  EXPECT_TRUE(TheBoat()->isTouchable);
}

TEST(Road, NeitherTheCameraNorTheSkyJumpsWhileTheNextLaunchIsWatched) {
  Player player;
  StartRide(player);
  CrossTheFinishLine(player);
  AwaitNextRoad(player);
  const Object camera = Camera::Main()->object;
  const Object sun = FindObject("SunLayer");
  for (int frame = 0; frame < 7 * 60; ++frame) {
    // Both positions are taken before the frame runs, so each check measures one frame's step and
    // not the drift since the start.
    const Vec2 cameraBefore = camera.Position2D(), sunBefore = sun.Position2D();
    player.Frames();
    ASSERT_LT(Distance(camera.Position2D(), cameraBefore), 0.3f) << "frame " << frame;
    ASSERT_LT(Distance(sun.Position2D(), sunBefore), 0.3f) << "frame " << frame;
  }
}

TEST(Road, TheNextOnesHeroIsFrightenedByAFlingToo) {
  Player player;
  StartRide(player);
  CrossTheFinishLine(player);
  AwaitNextRoad(player);
  AwaitLaunch(player);
  player.Wait(3);
  player.Press(Spot::InWorld(BoatPosition() + Vec2(0, -0.3f)));
  // Crossing to the top of the screen in 0.05 seconds is what makes this a fling and not a drag.
  player.MoveTo(Spot::OnScreen({0.5f, 1}), 0.05f);
  EXPECT_TRUE(player.WaitUntil([] { return Hero::instance->IsIn("SevereFright"); }, 2));
}

TEST(Road, ABoatThatFliesOverTheLineIsParkedAndPhotographedOnce) {
  // With a host that never answers, events stay in the queue, where the end of the test counts
  // them. It is set before the player exists, so that nothing is sent earlier.
  Settings::Current().analyticsHost = TestServer::DeadHost();
  Player player;
  StartRide(player, {.boat = "Galleon", .port = PortNameEnum::PortNorway});
  UserPreferences::Instance()->SetEarnedStickersAmout(ConstantsBoat::maxEarnedStickersAmount);  // So, no chest.
  player.Hold(Spot::OnScreen({0.9f, 0.7f}), 0.5f);

  // In the air at height 9 and moving at 15, the boat covers the 3 units to the line in about 0.2
  // seconds, well before it could settle on the water.
  TheBoat()->object.SetPosition(Vec2(939, 9));
  TheBoat()->rigid->velocity = {15, 0};
  player.Await("the finish", [] { return Finish::isFinish; });
  const float crossed = Time::Now();
  player.Wait(5.4f);
  EXPECT_NEAR(BoatPosition().x, kParkingX, 1);
  EXPECT_NEAR(BoatPosition().y, World::kBoatRestY, 0.5f);
  EXPECT_NEAR(UserPreferences::Instance()->map_Progress_positionX, 942, 1.5f) << "progress stops at the line";

  player.Await("the photograph", [] { return Photograph::instance->_photo.ActiveSelf(); });
  // Timed from the crossing, not from the parking, so the 5.4 seconds waited above are part of the
  // 8.5.
  EXPECT_NEAR(Time::Now() - crossed, 8.5f, 0.15f);
  EXPECT_FALSE(Hero::instance->object.IsInside(TheBoat()->object));
  // The picture is narrower than a wide screen, so hero and boat must both fit a 4:3 view.
  const Rect picture = Camera::Main()->View(4.f / 3);
  EXPECT_TRUE(picture.Contains(Hero::instance->object.Position2D()) && picture.Contains(BoatPosition()));

  for (const std::string name : {"city_completeroad", "city_completefinal", "road_progress"}) {
    // A count of one fails both when the event is missing and when the crossing is handled twice.
    EXPECT_EQ(std::ranges::count(QueuedEventNames(), name), 1) << name;
  }
}

TEST(Road, ThePhotographRocksAndSoundsUnderAFinger) {
  Player player;
  StartRide(player);
  CrossTheFinishLine(player);
  AwaitPhoto(player);
  const Object holder = FindObject("Holder");
  // The swish may have sounded before, so only the increase counts.
  const int before = TimesPlayed("ui/swish");
  player.Press("Print");
  player.Frames(3);
  EXPECT_EQ(TimesPlayed("ui/swish"), before + 1);
  // The sign is dropped because the picture may rock to either side first.
  EXPECT_GT(std::abs(holder.LocalAngle()), 1);
  EXPECT_LT(FindObject("Print").Get<RectTransform>()->drawScale.y, 1) << "squashed under the finger";
  player.Release();
}

TEST(Road, AToyAtTheFinishIsLeftThereAndEndsNothing) {
  Player player;
  StartRide(player);
  PutBoatAt(player, 936);
  // The toy lies beyond the line while the boat waits short of it at 936, so a finish here could
  // only come from the toy.
  const auto toy = Instantiate(ToyTemplate("duck"), Vec3(946, World::kWaterLevel, 0)).GetInChildren<ObjectDrag>();
  player.Wait(1);
  EXPECT_FALSE(toy->IsActive());
  EXPECT_FALSE(Finish::isFinish);
}

TEST(Road, TheBoatStaysInSightAtTheStartWallOfANarrowScreen) {
  Player player;
  player.Resize(1024, 768);
  StartRide(player);
  player.Hold(Spot::OnScreen({0.02f, 0.7f}), 10);
  player.Wait(5);
  EXPECT_LT(BoatPosition().x, -5);
  // Growing by -2 shrinks the view, so the boat must be 2 units clear of every edge and not just
  // touch the screen.
  EXPECT_TRUE(Camera::Main()->View().Grown(-2).Contains(BoatPosition()));
  EXPECT_FALSE(Finish::isFinish);
}

TEST(Road, AReturnFromTheGarageKeepsItsPortsAndTheBoatsPlace) {
  Player player;
  StartRide(player, {.port = PortNameEnum::PortSeaport});
  const int finish = PortData::currentFinishPortIndex;
  PutBoatAt(player, 50);

  for (int visit = 0; visit < 3; ++visit) {
    // The place must be saved before the scene is left, as the return puts the boat back from it.
    // Each round saves what the last one restored, so a small error per visit would add up and
    // show.
    BoatData::instance->SaveBoatTransform();
    BoatData::instance->fromMiniGame = true;
    player.JumpTo(ConstantsBoat::boatScene);
    EXPECT_TRUE(FindObject("PortSeaport_start"));
    EXPECT_TRUE(PortObject(finish, "_finish"));
    EXPECT_NEAR(BoatPosition().x, 50, 1);
    EXPECT_NEAR(BoatPosition().y, World::kBoatRestY, 0.6f);
    EXPECT_TRUE(Spot(TheBoat()).IsOnScreen());
  }
  SailTo(player, 70);
}

TEST(Road, EnteredWithNothingChosenItTakesABoatAndGoingHomeDropsIt) {
  Player player;
  // Skips StartRide on purpose, so no boat has been chosen when the scene opens.
  player.JumpTo(ConstantsBoat::boatScene);
  AwaitLaunch(player);
  EXPECT_EQ(UserPreferences::Instance()->currentBoat, "Tug");
  const Object boat = BoatData::instance->Boat();

  player.Tap("HomeButton");
  player.AwaitScene(ConstantsBoat::outDoorScene);
  player.Frames();
  EXPECT_FALSE(boat);
  EXPECT_EQ(UserPreferences::Instance()->currentBoat, "");
}

TEST(Road, TheStartButtonSendsTheBoatOffAndComesBackOnlyWhenPlayStops) {
  Player player;
  int starts = 0;
  StartButtonBoats::OnStartGame.Add(Unowned(), [&] { ++starts; });
  StartRide(player);
  player.Wait(3);
  const float waitingX = BoatPosition().x;
  EXPECT_EQ(UserPreferences::Instance()->map_Progress_positionX, 0);

  player.Tap("StartButton");
  player.Wait(6);
  EXPECT_GT(BoatPosition().x, waitingX + 5);
  EXPECT_NEAR(UserPreferences::Instance()->map_Progress_positionX, BoatPosition().x, 0.1f);
  EXPECT_FALSE(FindObject("StartButton"));

  GrabBoat(player);
  player.Wait(3);
  player.Release();
  // The button is still away 6 seconds after the release and back by 8. The 3 seconds of holding
  // do not count towards that delay.
  player.Wait(6);
  EXPECT_FALSE(FindObject("StartButton"));
  player.Wait(2);
  EXPECT_TRUE(FindObject("StartButton"));

  SailTo(player, BoatPosition().x + 10, Steering::Drag);
  EXPECT_FALSE(FindObject("StartButton"));
  // Dragging the boat also hides the button but must not raise OnStartGame, so the one tap remains
  // the only start.
  EXPECT_EQ(starts, 1);
}

TEST(Road, AHintThatAnIslandTookAwayComesBackAfterTheVisit) {
  Player player;
  StartRide(player);
  player.Tap("StartButton");
  player.Wait(1);
  PutBoatAt(player, FindComponent<Island>()->object.Position().x);
  player.Await("the hint", [] { return bool(FindObject("StartButton")); });

  FindComponent<Island>()->Open();
  // Longer than the 8 seconds within which an idle boat gets its hint, so only the open island can
  // be holding it back.
  player.Wait(9);
  EXPECT_FALSE(FindObject("StartButton"));
  LeaveIsland(player);
  EXPECT_TRUE(player.WaitUntil([] { return bool(FindObject("StartButton")); }));
}

TEST(Road, PortsAreFoundWhateverTheCaseAndAnUnknownNameGivesTheFirst) {
  BoatsManager manager;
  manager.portsPrefabs = PortTemplates();
  EXPECT_EQ(manager.GetPortIndexByName("portPIRATE"), 2);
  // Letter case is ignored but the whole name must match, so the clone suffix makes it unknown.
  // The answer 0 is also the first port's index, and a caller cannot tell the two apart.
  EXPECT_EQ(manager.GetPortIndexByName("PortPirate(Clone)"), 0);
}

TEST(Road, APortsSightsAnswerAFingerThatStillPushesTheBoat) {
  Player player;
  StartRide(player, {.port = PortNameEnum::PortDino});
  player.Wait(3);
  const Object eggs = FindObject("PortDino_start").Part("eggs");
  const float restingHeight = eggs.LocalScale().y;
  const float waitingX = BoatPosition().x;
  const int knocks = TimesPlayed("toy/knock");

  player.Press(eggs);
  // Short enough to catch the eggs while squashed. The finger stays down, and the boat must still
  // gain 3 units from the same press.
  player.Wait(0.08f);
  EXPECT_LT(eggs.LocalScale().y, 0.95f * restingHeight);
  EXPECT_EQ(TimesPlayed("toy/knock"), knocks + 1);
  player.Wait(2);
  EXPECT_GT(BoatPosition().x, waitingX + 3);
}

TEST(Road, FreeStickersComeAtTheFirstFinishAndThenEveryFourthUpToFour) {
  Stage stage;
  const auto preferences = UserPreferences::Instance();
  BoatSceneController scene;
  // With one sticker earned, 3 roads are too few and 4 are enough. With four earned, even 9 roads
  // give nothing.
  const struct {
    int earned, roads;
    bool given;
  } cases[] = {{0, 0, true}, {1, 3, false}, {1, 4, true}, {3, 9, true}, {4, 9, false}, {99, 9, false}};
  for (const auto& [earned, roads, given] : cases) {
    preferences->SetEarnedStickersAmout(earned);
    preferences->SetTrackCounter(roads);
    EXPECT_EQ(scene.CanGiveFreeSticker(), given) << earned << " earned, " << roads << " roads";
    // Asking has a side effect: a yes sets the road counter back to 0, a no leaves it alone. A
    // caller should therefore ask once per finish and keep the answer.
    EXPECT_EQ(preferences->TrackCounter(), given ? 0 : roads);
  }
}

}  // namespace
}  // namespace boats
