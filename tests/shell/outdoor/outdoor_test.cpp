/*
 * Checks the outdoor scene: the carousel of five garages, the row of boats at the open one, the
 * gulls, and the way from a chosen boat through the map to a ride and back. ExpectRestingAt
 * describes a carousel that has come to a stop, and tests use it after turns, after a reload of
 * the scene and after random input. The chosen garage outlives a scene, so GoOutdoors stores the
 * first one before it loads. Many waits are part of what is tested, as a tap means something else
 * during a slide or an intro than after it.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/boats/boat_design.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_view.h"
#include "ride/boat_data.h"
#include "ride/cargo/drop_to_boat.h"
#include "shell/behaviours/animator_tools.h"
#include "shell/outdoor/curved_line_width_manager.h"
#include "shell/outdoor/garage_menu_object.h"
#include "shell/outdoor/gull_outdoor.h"
#include "shell/outdoor/out_door_boats.h"
#include "shell/outdoor/sky_view.h"
#include "shell/scenes/scene_transition.h"
#include "support/outdoor_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

using namespace ConstantsBoat;

// A child who has chosen before finds the carousel where it was left, which at first is at its first garage.
void GoOutdoors(Player& player) {
  player.ReachMainMenu();
  UserPreferences::Instance()->SetGarageName(GarageNameEnum::GarageStandart);
  player.JumpTo(outDoorScene);
}

Spot OnBoat(Object boat) { return Spot::InWorld(boat.Position2D()); }

// Steps from -2 to 2 around the centre reach each of the five garages once, so the hidden ones are
// checked as well as those in view.
void ExpectRestingAt(int centre) {
  const auto carousel = SwipeScroll::instance;
  ASSERT_EQ(carousel->SelectedId(), centre);
  for (int step = -2; step <= 2; ++step) {
    // Adding 5 keeps the index from going negative: centre 0 and step -2 give 3.
    const GarageItem& item = carousel->garages[(centre + step + 5) % 5];
    const auto garage = item.garagePrefab;
    SCOPED_TRACE(garage->object.Name());
    EXPECT_EQ(garage->object.ActiveSelf(), std::abs(step) < 2);
    // Only the centre and its two neighbours are switched on, so only they have a place to keep:
    // -43.6, 0 and 43.6.
    if (std::abs(step) < 2) {
      EXPECT_FLOAT_EQ(garage->object.Position().x, 43.6f * step);
    }
    // Gate, hero and boats go together: the centre garage alone is open and has its hero and its
    // row showing.
    EXPECT_EQ(garage->gate.LocalPosition().y, step == 0 ? garage->openedGatePosY : 0);
    EXPECT_EQ(garage->hero.ActiveSelf(), step == 0);
    EXPECT_EQ(item.outDoor->object.ActiveSelf(), step == 0);
  }
  // The sky must have reached the colour of the centre garage; red alone is compared.
  const Color top = carousel->sky->sprite->material.GetColor("_Color2");
  EXPECT_NEAR(top.r, CentreGarage().garagePrefab->topColor.r, 0.01f);
}

TEST(GarageCarousel, TurnsBothWaysRoundItsEndsAndIgnoresTapsWhileItSlides) {
  Player player;
  GoOutdoors(player);
  AwaitGarage(player);
  ExpectRestingAt(0);
  // From 0 the steps lead to 4, 3, 4 and 0, so the gap between last and first is crossed in both
  // directions.
  for (const auto& [arrow, centre] :
       {std::pair{"PreviousButton", 4}, {"PreviousButton", 3}, {"NextButton", 4}, {"NextButton", 0}}) {
    player.Tap(arrow);
    player.Wait(0.8f);
    // This tap falls into the slide begun 0.8 seconds earlier and must be dropped. If it counted,
    // the first pair would end at 3 and not at 4.
    player.Tap(arrow);
    player.Wait(2);
    ExpectRestingAt(centre);
    // The number of boats stays the same after each turn, so turning neither loses any nor piles
    // them up.
    EXPECT_EQ(CentreGarage().outDoor->object.GetAllInChildren<BoatView>().size(), 6u);
  }

  bool done = false;
  // Seven steps on from 0 go once round and end at 2, since 7 % 5 is 2; backwards they would end
  // at 3.
  SwipeScroll::instance->Scroll(false, 7, 1.4f, {Unowned(), [&] { done = true; }});
  player.Wait(4.5f);
  EXPECT_TRUE(done);
  ExpectRestingAt(2);
  player.JumpTo(outDoorScene);
  AwaitGarage(player);
  ExpectRestingAt(2);
}

TEST(GarageCarousel, ArrowsBreatheWhenTheChildWaitsUntilTheRowIsDragged) {
  Player player;
  GoOutdoors(player);
  const auto arrow = FindObject("NextButton").Get<RectTransform>();
  // The resting width is captured here, when the lambda is made, and later widths are compared
  // with it.
  const auto breathes = [=, rest = arrow->Size().x] { return arrow->Size().x > rest + 20; };
  // The arrow must keep still for 4.5 seconds and then grow within the next 3. The drag below
  // starts the quiet time afresh.
  EXPECT_FALSE(player.WaitUntil(breathes, 4.5f));
  EXPECT_TRUE(player.WaitUntil(breathes, 3));
  player.Drag(Spot::OnScreen({0.5f, 0.2f}), Spot::OnScreen({0.3f, 0.2f}));
  EXPECT_FALSE(player.WaitUntil(breathes, 4.5f));
  EXPECT_TRUE(player.WaitUntil(breathes, 2));
}

TEST(GarageCarousel, TheBuoysSlideAwayWithTheGarageBesideThem) {
  Player player;
  GoOutdoors(player);
  AwaitGarage(player);
  for (const char* arrow : {"PreviousButton", "PreviousButton", "NextButton", "NextButton", "PreviousButton"}) {
    const auto ropes = FindComponents<CurvedLineWidthManager>();
    // Takes the rope that is in view now, as another one may be beside the garage after each turn.
    const auto rope = std::ranges::find_if(ropes, [](const auto& each) { return Spot(each).IsOnScreen(); });
    ASSERT_NE(rope, ropes.end());
    // Asked before the tap, so this stays the garage that slides away while another becomes the
    // centre. If the gap to it is unchanged, the rope has moved exactly as far.
    const Object garage = CentreGarage().garagePrefab->object;
    const auto gap = [&] { return (*rope)->object.Position().x - garage.Position().x; };
    const float before = gap();
    player.Tap(arrow);
    player.Wait(3);
    EXPECT_NEAR(gap(), before, 0.01f);
  }
}

TEST(PirateGarage, AnswersATouchAndKeepsItsCrewDancing) {
  Player player;
  GoOutdoors(player);
  AwaitGarage(player);
  TurnTo(player, GarageNameEnum::GaragePirate);
  const Object face = CentreGarage().garagePrefab->object.Part("front");
  player.Tap(face);
  player.Wait(0.2f);
  EXPECT_TRUE(face.Part("eyes-closed").ActiveSelf());
  EXPECT_TRUE(face.Root().Get<AudioSource>()->IsPlaying());

  player.Wait(15);
  // The dancers may be between two dances when the wait ends, so they are watched for a while and
  // one of them is enough.
  EXPECT_TRUE(player.WaitUntil([] {
    return std::ranges::any_of(TurnAnimation::instance->_animator, [](auto dancer) { return dancer->IsIn("Dance"); });
  }));
}

TEST(BoatRow, NeverEndsAndComesToRestOnABoat) {
  Player player;
  GoOutdoors(player);
  AwaitGarage(player);
  player.Resize(1680, 720);
  std::set<std::string> seen;
  for (const float toX : {0.1f, 0.f, 0.33f, 0.05f, 0.2f, 0.f, 0.9f, 0.72f, 1.f}) {
    player.Drag(Spot::OnScreen({0.5f, 0.2f}), Spot::OnScreen({toX, 0.2f}), 0.3f);
    player.Wait(2);
    seen.insert(MiddleBoat().Name());
    std::set<int> places;
    // Boats stand 22/3 units apart, about 7.33. Times 3 and rounded, the middle five become -44,
    // -22, 0, 22 and 44, which can be compared without float error, and a set keeps them sorted as
    // std::ranges::includes requires.
    for (const auto& view : FindComponents<BoatView>()) places.insert(std::lround(view->object.Position().x * 3));
    EXPECT_TRUE(std::ranges::includes(places, std::set{-44, -22, 0, 22, 44})) << toX;
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(SceneTransition::IsSwitching()) << "a drag is no tap";

  const Object boat = MiddleBoat();
  // Eight units are more than the distance between two boats, so settling on the nearest one would
  // not bring this same boat back.
  CentreGarage().outDoor->object.Get<ScrollView>()->content->object.Translate({8, 0});
  player.Frames(2);
  EXPECT_NEAR(boat.Position().x, 0, 0.01f) << "a stray jump is undone";
}

TEST(BoatRow, TakesAChoiceOnlyAfterItsIntroOrADrag) {
  Player player;
  GoOutdoors(player);
  EXPECT_FALSE(EventSystem::Current()->Enabled());
  AwaitGarage(player);
  player.Tap("NextButton");
  player.Wait(2.5f);
  // Input is on again after the turn, but the intro of the new row is still running, so the tap
  // must choose nothing.
  player.Tap(OnBoat(MiddleBoat()));
  EXPECT_FALSE(BoatData::instance->Boat());

  // A drag of 3% of the width is enough to end the intro. The middle boat is looked up again
  // afterwards, as the row may have moved.
  player.Drag(Spot::OnScreen({0.5f, 0.2f}), Spot::OnScreen({0.47f, 0.2f}), 0.1f);
  const Object boat = MiddleBoat();
  player.Tap(OnBoat(boat));
  EXPECT_EQ(BoatData::instance->Boat(), boat);
  EXPECT_EQ(UserPreferences::Instance()->GarageName(), CentreGarage().GarageName);
}

TEST(BoatRow, GivesNoBoatToCarryIntoTheMainMenu) {
  Player player;
  GoOutdoors(player);
  AwaitGarage(player);
  player.Press(OnBoat(MiddleBoat()));
  // The finger is still down on the boat when the back key starts the way to the menu, so lifting
  // it must no longer choose that boat.
  player.PressBack();
  player.Release();
  player.AwaitScene(mainMenuScene);
  EXPECT_FALSE(BoatData::instance->Boat());
}

class BoatsOfAGarage : public testing::TestWithParam<int> {};

TEST_P(BoatsOfAGarage, EachSailsFromAPortAndComesBack) {
  const auto garage = static_cast<GarageNameEnum>(GetParam());
  Player player;
  GoOutdoors(player);
  // Each garage starts at the port of its own number and moves on by one for each boat: garage 4
  // begins with port 4, then 0, then 1.
  int port = GetParam();
  for (const BoatDesign& design : BoatsOf(garage)) {
    SCOPED_TRACE(design.name);
    PickBoat(player, design.name);
    player.Tap(ToString(static_cast<PortNameEnum>(port++ % 5)));
    player.AwaitScene(boatScene);
    AwaitLaunch(player);
    SailTo(player, 16);
    EXPECT_EQ(TheBoat()->object.Name(), design.name);
    // The boat has been handed from the garage row to the ride and must not bring a scale with it.
    EXPECT_EQ(TheBoat()->object.WorldScale(), Vec3(1));
    EXPECT_EQ(BoatData::instance->garageType, garage);
    // The shared instance has to belong to the boat of this ride and not to one from an earlier
    // round.
    EXPECT_EQ(DropToBoat::Instance, TheBoat()->drop);
    player.Tap("HomeButton");
    player.AwaitScene(outDoorScene);
    EXPECT_EQ(CentreGarage().GarageName, garage);
  }
}
INSTANTIATE_TEST_SUITE_P(Outdoors, BoatsOfAGarage, testing::Range(0, 5));

TEST(OutdoorGulls, VisitTheOpenGarageOnPerchesOfTheirOwnAndCanBeShooed) {
  using enum GullOutdoor::States;
  Player player;
  GoOutdoors(player);
  const auto gulls = FindComponents<GullOutdoor>();
  ASSERT_EQ(gulls.size(), 2u);
  const auto gull = gulls[0];
  // Checked after each frame, so that even a short stay of both gulls on one perch is noticed; a
  // gull in the air has none.
  player.afterFrame = [&] { EXPECT_TRUE(!gull->Perch() || gull->Perch() != gulls[1]->Perch()); };
  const auto reaches = [&](GullOutdoor::States state, float seconds) {
    return player.WaitUntil([=] { return gull->State() == state; }, seconds);
  };
  for (int visit = 0; visit < 6; ++visit) {
    ASSERT_TRUE(reaches(Landing, 15) && reaches(Idle, 1));
    EXPECT_EQ(gull->object.Position2D(), gull->Perch().Position2D());
    // The gull has to sit for at least 1.5 seconds, so a start within the 0.2 seconds after the
    // tap is owed to the tap.
    EXPECT_FALSE(reaches(Flight, 1.5f));
    if (visit % 2) player.Tap(gull);
    // Only odd visits are tapped; on even ones the gull must still be sitting.
    EXPECT_EQ(reaches(Flight, 0.2f), visit % 2 == 1);
    ASSERT_TRUE(reaches(End, 15));
    EXPECT_FALSE(Spot(gull).IsOnScreen());
  }
}

TEST(Outdoors, HammeringNeverLeavesInputOffOrTheCarouselStuck) {
  Player player;
  GoOutdoors(player);
  RandomGenerator child(11);
  for (int burst = 0; burst < 10; ++burst) {
    AwaitGarage(player);
    // Kept as fractions of the screen, so the blows can go on at the same places after a back
    // press has led to a scene without arrows.
    const std::array arrows{Spot("PreviousButton").Pixels() / Screen::Size(),
                            Spot("NextButton").Pixels() / Screen::Size()};
    for (int blow = 0; blow < 40; ++blow) {
      const float choice = child.Value();
      const Spot inRow = Spot::OnScreen({child.Value(), 0.2f});
      // Of a hundred blows about 2 are back presses, 58 taps on an arrow, 25 drags along the row
      // and 15 taps in it.
      if (choice < 0.02f) {
        player.PressBack();
      } else if (choice < 0.6f) {
        player.Tap(Spot::OnScreen(arrows[child.Range(0, 2)]));
      } else if (choice < 0.85f) {
        player.Drag(inRow, Spot::OnScreen({child.Value(), 0.2f}), 0.05f);
      } else {
        player.Tap(inRow);
      }
      player.Frames(child.Range(0, 16));
    }
    player.Await("input to come back",
                 [] { return !SceneTransition::IsSwitching() && EventSystem::Current()->Enabled(); });
    if (!player.IsIn(outDoorScene)) player.JumpTo(outDoorScene);
    player.Wait(4);
    // Where the carousel ends is left to chance, so it is checked against its own selection:
    // whatever garage it names must be fully at rest.
    ExpectRestingAt(SwipeScroll::instance->SelectedId());
    EXPECT_NEAR(MiddleBoat().Position().x, 0, 0.01f);
  }
}

}  // namespace
}  // namespace boats
