/*
 * Checks the things a boat meets at sea and on islands: buoys, visitors, sand, sirens, dispensers,
 * the band, the other boat and the fireworks. Simple cases run on a bare Stage or an OpenSea with
 * one boat, and those that need islands or a finish run a full ride through a Player. Most effects
 * are observed by counting how often a sound was played or by watching whether a handle or child
 * is still there.
 */
#include <gtest/gtest.h>

#include "content/life/gulls.h"
#include "content/life/sand_spray.h"
#include "content/life/swimmers.h"
#include "content/toys/toys.h"
#include "ride/hero/character_on_boat.h"
#include "ride/hero/hero_tap.h"
#include "ride/islands/generation_objects.h"
#include "ride/islands/spawners.h"
#include "ride/road/finish.h"
#include "ride/road/fireworks.h"
#include "ride/sea/buoy.h"
#include "ride/sea/sand_particles.h"
#include "ride/sea/sirene_controller.h"
#include "ride/sea/swimming_objects.h"
#include "support/island_steps.h"
#include "support/open_sea.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

TEST(SeaLife, ABuoyStepsOutOfAnIslandAndRingsOnceInFiveSeconds) {
  OpenSea sea;
  const Object area = Object::Create("Island", {110, 0});
  area.SetTag(ConstantsBoat::islandArea);
  AddBoxTrigger(area, {6, 10});
  const Object buoy = sea.Place(
                             +[] { return BellBuoy().build(); }, 10)
                          .GetInChildren<Buoy>()
                          ->object;
  sea.Wait(0.2f);
  // The area is 6 wide around 110 and so ends at 113. The buoy comes to rest 2 units beyond that
  // edge.
  EXPECT_NEAR(buoy.Position().x, 115, 0.01f);

  // The pauses add up to visits at about 0, 2.2 and 6.4 seconds. The second falls within five
  // seconds of the first ring and stays silent, the third rings again.
  for (const auto& [pause, rings] : {std::pair{0.f, 1}, {2.f, 1}, {4.f, 2}}) {
    sea.Wait(pause);
    // Going back to 100 ends the contact, so that the next visit counts as a new touch.
    for (const float x : {115.f, 100.f}) {
      SetPositionX(sea.boat->object, x);
      sea.Wait(0.1f);
    }
    EXPECT_EQ(TimesPlayed("boat/bell"), rings);
  }
}

TEST(SeaLife, AVisitorStartsAgainOnlyWhileTheBoatIsFarFromItsHome) {
  OpenSea sea;
  const Object zone = sea.Place(
      +[] { return Visitors().front().build(); }, 18);
  const Object pod = zone.GetInChildren<SwimmingObjects>()->object;
  ASSERT_TRUE(sea.WaitUntil([&] { return pod.Child(0).LocalPosition().x > 0; }, 5)) << "under way";
  float lastX = pod.Child(0).LocalPosition().x;
  ASSERT_TRUE(sea.WaitUntil([&] { return std::exchange(lastX, pod.Child(0).LocalPosition().x) > lastX; }, 20))
      << "it sets out again";
  sea.Wait(0.5f);
  EXPECT_TRUE(pod.Child(0).ActiveInHierarchy());
  EXPECT_FALSE(pod.Parent()) << "under way it must not be culled with its home";
  EXPECT_LT(pod.Child(0).LocalPosition().x, 5);

  // Brings the boat within 10 units of the home, which holds back the next passage. The one under
  // way still runs to its end, and then the pod returns to its zone.
  SetPositionX(sea.boat->object, zone.Position().x - 10);
  sea.Wait(10);
  EXPECT_FALSE(pod.Child(0).ActiveSelf());
  EXPECT_TRUE(pod.IsInside(zone));
}

TEST(SeaLife, SandFliesWhileTheBoatScrapesTheFloor) {
  OpenSea sea({.isSubmarine = true});
  // The spray has to be added first, since the next line looks up the component it brings.
  AddSandSpray(FindObject("Sand"));
  const auto spray = FindComponent<SandParticles>()->_sandParticles;
  sea.Press(sea.boat);
  sea.MoveTo(Spot::OnScreen({0.55f, 0}), 0.5f);
  ASSERT_TRUE(sea.WaitUntil([&] { return spray->ParticleCount() > 3; }, 5));
  EXPECT_NEAR(spray->object.Position().x, sea.BoatPosition().x, 3);
  // The finger has been down since the press, so this lifts the boat off the floor. Grains already
  // in the air need a moment to fade, hence the wait for zero.
  sea.MoveTo(Spot::OnScreen({0.5f, 0.9f}), 0.5f);
  EXPECT_TRUE(sea.WaitUntil([&] { return spray->ParticleCount() == 0; }, 4));
}

TEST(SeaLife, TheSirenSoundsAtIntervalsUntilTheFinish) {
  Stage stage;
  Object::Create("Ship").Add<SireneController>()->sirenSound = AudioClip::Find("boat/liner");
  stage.Wait(4.9f);
  EXPECT_EQ(TimesPlayed("boat/liner"), 0);
  stage.Wait(15.3f);
  EXPECT_EQ(TimesPlayed("boat/liner"), 2);
  Finish::onFinish.Raise();
  // Two soundings fitted into the 15.3 seconds before, so at a steady pace 16 more seconds would
  // hold at least another one if the finish had not silenced it.
  stage.Wait(16);
  EXPECT_EQ(TimesPlayed("boat/liner"), 2);
}

TEST(SeaLife, TheTreatMachineRefillsItsCupAndKeepsItsOfferBetweenVisits) {
  Player player;
  StartRide(player);
  const auto island = VisitIsland(player, "IslandTreats");
  const Object cup = island->object.Part("Cup");
  player.Wait(1);
  // Taken before the tap, because the cup is refilled and its first child is then another treat.
  const Object tapped = cup.Child(0);
  player.Tap(cup);
  player.Wait(1.5f);
  EXPECT_TRUE(tapped.IsInside(TheBoat()->object));

  const Object carried = cup.Child(0);
  const Spot sky = Spot::InWorld(cup.Position2D() + Vec2(2, 3));
  player.Press(cup);
  player.MoveTo(sky, 1);
  EXPECT_GT(carried.Position().y, cup.Position().y + 2);
  player.Release();

  LeaveIsland(player);
  OpenIsland(player, island);
  player.Wait(1);
  // The second treat was let go in the air, yet after a new visit the cup must hold exactly one,
  // resting at its centre.
  ASSERT_EQ(cup.ChildCount(), 1);
  EXPECT_LT(Length(Vec2(cup.Child(0).LocalPosition())), 0.01f);
}

TEST(SeaLife, ADispenserReplacesWhatVanishedAndClearsAwayWhatWasTaken) {
  Stage stage;
  Handle<GenerationObjects> dispenser;
  {
    const BuildScope scope;
    dispenser = Object::Create("Dispenser").Add<GenerationObjects>();
    dispenser->objectsDrag = {ToyTemplate("cookie")};
    dispenser->curve = {{0, 0}, {1, 1}};
    dispenser->pullingParent = Object::Create("Cup");
  }
  // No frame has passed since the scope closed, so the cup must already have been filled when the
  // component woke.
  const Object cup = dispenser->pullingParent;
  for (int taken = 1; taken <= 3; ++taken) {
    // Marks the toy as taken by a finger. The dispenser then moves it under itself and puts a new
    // one into the cup, so its children count the toys taken so far.
    cup.Child(0).Get<ObjectDrag>()->touching = true;
    stage.Frames(2);
    EXPECT_EQ(dispenser->object.ChildCount(), taken);
  }
  cup.Child(0).SetParent({});  // As by a touch that is over within a frame.
  stage.Frames(2);
  // Switching off clears the three taken toys but spares the one on offer. The toy that lost its
  // parent was never counted among them.
  dispenser->SetEnabled(false);
  stage.Frames();
  EXPECT_EQ(dispenser->object.ChildCount(), 0);
  EXPECT_EQ(cup.ChildCount(), 1);
}

TEST(SeaLife, TheCrabDrumsForAnAudienceWhoAnswerTapsOnlyWhenIdle) {
  Player player;
  StartRide(player);
  EXPECT_EQ(TimesPlayed("island/drum_low"), 0);
  const auto listener = VisitIsland(player, "IslandBand")->object.GetInChildren<HeroTap>();
  player.Wait(4);
  EXPECT_GT(TimesPlayed("island/drum_low"), 0);

  const auto animator = listener->object.Get<Animator>();
  player.Tap(listener);
  player.Wait(0.3f);
  const std::string answer = animator->StateName();
  EXPECT_TRUE(answer == "Jump" || answer == "Laughing") << answer;
  // Asks for an animation while the answer is still playing. The request must be ignored, so the
  // state stays the same.
  listener->PlayAnimation();
  player.Frames();
  EXPECT_EQ(animator->StateName(), answer);
}

// Returns as soon as any companion exists, so an earlier one must be gone before this is called
// again.
Handle<CharacterOnBoat> MeetCompanion(Player& player, Handle<GenerateBoat> place) {
  PutBoatAt(player, place->object.Position().x);
  player.Await("the other boat", [] { return bool(FindComponent<CharacterOnBoat>()); });
  return FindComponent<CharacterOnBoat>();
}

TEST(SeaLife, TheOtherBoatOvertakesGreetsAndLeavesAndNeverOutlivesTheRide) {
  Player player;
  StartRide(player);
  const auto places = FindComponents<GenerateBoat>();
  auto companion = MeetCompanion(player, places.at(0));
  const auto skipper = companion->object.GetInChildren<HeroTap>()->object.Get<Animator>();
  ASSERT_TRUE(player.WaitUntil([&] { return skipper->IsIn("Hellow"); }));
  // It has come past the boat and greets from 4 to 7 units ahead.
  EXPECT_NEAR(companion->object.Position().x - BoatPosition().x, 5.5f, 1.5f);
  EXPECT_TRUE(player.WaitUntil([&] { return !companion; }));

  companion = MeetCompanion(player, places.at(1));
  // The second companion is still there when the scene changes, so this shows that it goes with
  // the ride and not only after its greeting.
  player.JumpTo(ConstantsBoat::mapScene);
  EXPECT_FALSE(companion);
}

TEST(SeaLife, FireworksStartAtTheFinishLineAndTheFountainsWithTheHerosJump) {
  Player player;
  StartRide(player);
  PutBoatAt(player, 925);
  const auto bangs = [] { return TimesPlayed("ports/firework_pop") + TimesPlayed("ports/firework_glitter"); };
  EXPECT_EQ(bangs(), 0);
  SailToFinish(player);
  player.Wait(5);
  // One bang for each entry in particles would not be enough; the firework has to keep going.
  EXPECT_GT(bangs(), std::ssize(FindComponent<FinishFirework>()->particles));
  const Object fountain = FinishFireworks2::instance->partciles.front();
  EXPECT_FALSE(fountain.ActiveSelf());
  player.Wait(1);
  EXPECT_TRUE(fountain.ActiveSelf());
  AwaitNextRoad(player);
  AwaitLaunch(player);
  // The component found here belongs to the new road, so its flag must start out unset.
  EXPECT_FALSE(FindComponent<FinishFirework>()->isStarted);
}

}  // namespace
}  // namespace boats
