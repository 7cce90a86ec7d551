/*
 * Plays through the garage, where a boat is painted, given stickers and wiped, and checks that its
 * look goes with it into the ride and the finish photograph. The tests start a ride before they
 * open the garage, act mainly by touches on the screen, and often compare the pixels of
 * BoatView::mainTexture with an earlier copy or with firstLoadTexture. Others leave the garage at
 * awkward moments, to see that the road, the cargo and the touch controls come through.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/settings.h"
#include "content/boats/boats.h"
#include "content/toys/toys.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "garage/brush.h"
#include "garage/dragable_sticker.h"
#include "garage/sponge.h"
#include "garage/sponge_trigger.h"
#include "garage/ui_garage.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_view.h"
#include "ride/boat_data.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/cargo/object_drag.h"
#include "ride/hero/hero.h"
#include "ride/port_data.h"
#include "ride/road/boats_manager.h"
#include "shell/camera/photograph.h"
#include "shell/popups/ui_controller.h"
#include "shell/scenes/scene_transition.h"
#include "support/analytics_queue.h"
#include "support/garage_steps.h"
#include "support/ride_steps.h"
#include "support/test_server.h"

namespace boats {
namespace {

constexpr int kGreenPot = 3, kPurplePot = 6;
const std::vector<Vec2> kAlongTheHull = {{-1.5f, -0.2f}, {1, -0.2f}};

// Compares pixels and not texture handles, so a boat that was painted and then wiped counts as
// untouched again.
bool HasFirstLook() { return BoatView::mainTexture.GetPixels() == BoatView::firstLoadTexture.GetPixels(); }

// The middle of the pixels that differ, in their own units.
Vec2 MiddleOfChange(Texture before, Texture after, Rect within) {
  Vec2 sum(0);
  float count = 0;
  for (int y = within.min.y; y < within.max.y; ++y) {
    for (int x = within.min.x; x < within.max.x; ++x) {
      if (before.GetPixel(x, y) == after.GetPixel(x, y)) continue;
      // A pixel covers the square from (x, y) to (x + 1, y + 1), so its middle is half a unit
      // further: one changed pixel at (10, 4) gives (10.5, 4.5).
      sum += Vec2(x, y) + 0.5f;
      ++count;
    }
  }
  // When nothing differs this is 0 / 0, which is not a number, and the callers' EXPECT_LT then
  // fails, as it should for a touch that left no mark.
  return sum / count;
}

// A place on the hull that no trim hides.
Vec2 BarePlace(const BoatDesign& design) {
  // The whole picture and its paint layer alone. Where a patch is opaque in the paint and the same
  // in both, nothing is drawn over it.
  const Texture whole = Texture::Find(design.art), paint = Texture::Find(design.art + "#paint");
  const glm::ivec2 middle(whole.Width() / 2, whole.Height() / 2);
  for (int y = -40; y < 30; y += 4) {
    for (int x = -120; x < 150; x += 4) {
      // Starting 8 pixels back on both axes puts the candidate place in the middle of the 16 by 16
      // patch, with bare paint around it for the dot.
      const auto patch = paint.GetPixels(middle.x + x - 8, middle.y + y - 8, 16, 16);
      const bool isSolid = std::ranges::all_of(patch, [](Color32 pixel) { return pixel.a == 255; });
      // There are 100 pixels to a unit, so the offset (-120, -40) from the picture's middle
      // becomes (-1.2, -0.4), which OnBoat takes.
      if (isSolid && patch == whole.GetPixels(middle.x + x - 8, middle.y + y - 8, 16, 16)) return Vec2(x, y) / 100.f;
    }
  }
  throw std::runtime_error(design.name + " has no bare paint");
}

class GarageTest : public testing::Test {
 protected:
  void Enter() {
    StartRide(player);
    JumpToGarage(player);
  }

  Player player;
};

TEST_F(GarageTest, PaintLandsUnderTheFingerOnEveryBoatAndScreen) {
  const glm::ivec2 screens[] = {{800, 600}, {1280, 720}, {1260, 540}, {600, 800}};
  int turn = 0;
  for (const BoatDesign& design : AllBoats()) {
    // From the second boat on the player is still in the garage of the last one, and has to leave
    // it before the next ride.
    if (turn > 0) player.JumpTo(ConstantsBoat::outDoorScene);
    StartRide(player, {.boat = design.name});
    JumpToGarage(player);
    // The screens are dealt out in turn, so the fifth design is back at 800 by 600. The resize
    // comes after the garage has opened, so the painting has to follow a screen that changes under
    // it.
    const glm::ivec2 screen = screens[turn++ % std::size(screens)];
    player.Resize(screen.x, screen.y);
    player.Tap("Tool-pencil");
    player.Tap("Pot-7");
    const Spot finger = OnBoat(BarePlace(design));
    // Taken after the tool and the pot are chosen, so that their own changes on the screen are not
    // part of the difference.
    const Texture before = player.Look();
    player.Tap(finger);
    // Without the painter's own quad, the picture shows what the boat will carry out to sea.
    PaintDepartment::instance->SetActivePaint(false);
    // Only the neighbourhood of the finger is compared, so whatever moves elsewhere on the screen
    // cannot pull the middle away.
    const Vec2 dot = MiddleOfChange(before, player.Look(), Rect::Around(finger.Pixels(), Vec2(24)));
    EXPECT_LT(Distance(dot, finger.Pixels()), 1.5f) << design.name;
  }
}

TEST_F(GarageTest, EachToolHasItsOwnMarksParticlesAndSound) {
  Enter();
  std::set<std::vector<std::uint8_t>> marks;
  std::set<std::string> effects;
  for (const auto& tool : FindComponents<Brush>()) {
    const Handle<Colvane> colvane = PaintDepartment::instance->colvane;
    // Wiped before each tool, so that the copy kept in marks holds the stroke of this tool alone.
    // Without it every copy would differ from the last by the added strokes, and the set would
    // prove nothing.
    colvane->Clear();
    PaintStroke(player, tool->paintToolName, kGreenPot, kAlongTheHull);
    EXPECT_FALSE(HasFirstLook()) << tool->paintToolName;
    marks.emplace(BoatView::mainTexture.RawData().begin(), BoatView::mainTexture.RawData().end());
    const auto particles = colvane->object.GetInChildren<ParticleSystem>();
    const AudioClip loop = colvane->object.GetInChildren<AudioSource>()->clip;
    EXPECT_GT(particles->ParticleCount(), 0) << tool->paintToolName;
    EXPECT_GT(loop.TimesPlayed(), 0) << tool->paintToolName;
    effects.insert({particles->object.Name(), loop.Name()});
    EXPECT_EQ(UserPreferences::Instance()->UseLastBrush(), tool->paintToolName);
  }
  EXPECT_EQ(marks.size(), 8u);
  // Eight tools put in two names each, one of the particles and one of the sound. Any name that
  // two tools shared would collapse in the set and leave fewer than 16.
  EXPECT_EQ(effects.size(), 16u);
  // The stroke is only required to be measurable. Its time depends on the machine and has no bound
  // here.
  EXPECT_NO_THROW(MeasureStrokeMs(player));
}

TEST_F(GarageTest, TheRoadWaitsAndThePaintStaysUntilTheSponge) {
  StartRide(player);
  const auto duck = Instantiate(ToyTemplate("duck"), Vec3(BoatPosition() + Vec2(0, 3), 0)).Get<ObjectDrag>();
  player.Frames(2);
  DropToBoat::Instance->DropIn(duck, false, 0.2f, 1);
  player.Wait(1);
  // A snapshot of the road to compare before and after: the current port with the index of the
  // finish port, then every recorded island with its x, or with -1 when no island object stands
  // within one unit of that x.
  const auto road = [] {
    std::vector<std::pair<std::string, float>> places = {
        {BoatsManager::instance->currentPort, PortData::currentFinishPortIndex}};
    for (const auto& [entry, position] : BoatData::instance->islandDictionary) {
      const auto islands = FindObject("Islands").Children();
      const bool stands = std::ranges::any_of(
          islands, [&, x = position.x](Object island) { return std::abs(island.Position().x - x) < 1; });
      places.emplace_back(entry.obj.name, stands ? position.x : -1);
    }
    return places;
  };
  const auto roadBefore = road();
  SailToGarage(player);
  // The ride's data keeps this x while the garage is open, and leaving has to put the boat back
  // within one unit of it.
  const float leftAt = BoatData::instance->onScenePositionX;
  EXPECT_NEAR(leftAt, 48, 8);
  EXPECT_FALSE(duck->object.ActiveInHierarchy());

  PaintStroke(player, "brush", kGreenPot, kAlongTheHull);
  const auto paintedOnly = BoatView::mainTexture.GetPixels();
  SwitchDepartment(player, "RightArrow");
  // The brush is still the chosen tool here, so this stroke shows that painting stops in the
  // sticker department. The drag after it drops a sticker away from the boat.
  player.Drag(OnBoat({-1, 0}), OnBoat({1, 0}));
  player.Drag(StickerOn("toys"), Spot::OnScreen({0.2f, 0.5f}));
  EXPECT_EQ(BoatView::mainTexture.GetPixels(), paintedOnly) << "only a sticker over the boat changes it";
  StickSticker(player, "sea", {1, -0.2f});
  const auto decorated = BoatView::mainTexture.GetPixels();
  EXPECT_NE(decorated, paintedOnly);

  LeaveGarage(player);
  EXPECT_NEAR(BoatPosition().x, leftAt, 1);
  EXPECT_EQ(road(), roadBefore);
  EXPECT_TRUE(duck->object.ActiveInHierarchy());
  EXPECT_EQ(DropToBoat::Instance->GetDropped(), duck);
  // Inactive objects are searched too, so the garage's colvane has to be gone and not merely
  // hidden.
  EXPECT_FALSE(FindComponent<Colvane>(Include::Inactive));
  EXPECT_FALSE(FindComponent<SpongeTrigger>());
  EXPECT_FALSE(FindObject("brush-jar"));
  EXPECT_EQ(BoatData::instance->currentBoatView->spriteRenderer->sprite.GetTexture().GetPixels(), decorated);
  SailTo(player, 62, Steering::Drag);
  // At 62 the boat has passed the button's place. Set back to 50, it finds the button there again
  // and can enter a second time.
  EXPECT_FALSE(FindObject("SprayButton"));

  PutBoatAt(player, 50);
  player.Wait(0.5f);
  player.Tap("SprayButton");
  player.AwaitScene(ConstantsBoat::garageScene);
  EXPECT_EQ(BoatView::mainTexture.GetPixels(), decorated);
  player.Tap("Sponge");
  for (int i = 0; i < 2; ++i) player.Hold(OnBoat({0, -0.3f}), 0.8f);
  player.Wait(1);
  EXPECT_EQ(BoatView::mainTexture.GetPixels(), decorated) << "short rubs do not add up";
  RubWithSponge(player);
  // By now the first look is back but the foam still runs, so the race button is refused; half a
  // second later the way out is open.
  player.Wait(0.6f);
  EXPECT_TRUE(HasFirstLook());
  player.Tap("RaceButton");
  EXPECT_FALSE(SceneTransition::IsSwitching()) << "not while the foam is at work";
  player.Wait(0.5f);
  LeaveGarage(player);
}

TEST_F(GarageTest, ThePaintIsInTheFinishPhotograph) {
  Enter();
  // A near match for the magenta set below, with 35 to 40 steps of room in each channel, so pixels
  // slightly altered on their way into the photograph still count.
  const auto isPaint = [](Color32 pixel) { return pixel.r > 220 && pixel.g < 40 && pixel.b > 220; };
  PaintDepartment::instance->colvane->SetColor({255, 0, 255, 255});
  player.Drag(OnBoat(kAlongTheHull[0]), OnBoat(kAlongTheHull[1]));
  LeaveGarage(player);
  PutBoatAt(player, 925);
  SailToFinish(player);
  AwaitPhoto(player);
  EXPECT_GT(std::ranges::count_if(player.Look().GetPixels(), isPaint), 100);
}

TEST_F(GarageTest, DepartmentsKeepTheToolAndTheirOwnTouches) {
  Enter();
  const auto isSneezing = [] { return Hero::instance->IsIn("Sneeze") || Hero::instance->IsIn("Cough"); };
  const Vec2 raceAtFirst = Spot("RaceButton").Pixels();
  // Read before the switch, because RightArrow is gone afterwards, when RaceButton has to stand at
  // this height.
  const Vec2 arrow = Spot("RightArrow").Pixels();
  EXPECT_FALSE(FindObject("LeftArrow"));
  PaintStroke(player, "brush", kPurplePot, kAlongTheHull);
  player.Wait(2);
  // The same tap is made again in the sticker department, where the hero must not answer it this
  // way.
  player.Tap(Spot::InWorld(Hero::instance->object.Position2D()));
  EXPECT_TRUE(isSneezing());

  player.Tap("Sponge");
  SwitchDepartment(player, "RightArrow");
  EXPECT_FALSE(FindObject("RightArrow"));
  EXPECT_NEAR(Spot("RaceButton").Pixels().y, arrow.y, 1);
  // Three seconds is well beyond the short rubs, so only the change of department can keep the
  // boat from being wiped.
  player.Hold(OnBoat({0, -0.3f}), 3);
  EXPECT_FALSE(HasFirstLook()) << "the sponge stays behind";
  player.Tap(Spot::InWorld(Hero::instance->object.Position2D()));
  EXPECT_FALSE(isSneezing());
  StickSticker(player, "treats", {0, -0.2f});
  player.Frames(3);
  EXPECT_NE(Hero::instance->GetCurrentClipName().find("Like"), std::string::npos);

  SwitchDepartment(player, "LeftArrow");
  EXPECT_NEAR(Spot("RaceButton").Pixels().y, raceAtFirst.y, 1);
  RubWithSponge(player);
  player.Wait(1.2f);
  // The event is raised by hand, with no popup on the screen. Until onAllPopupsRemoved a stroke
  // has to leave the wiped boat as it is.
  UIController::onPopupAdded.Raise();
  PaintStroke(player, "sand", kGreenPot, kAlongTheHull);
  EXPECT_TRUE(HasFirstLook());
  UIController::onAllPopupsRemoved.Raise();
  // A bare drag that chooses no tool or pot, so that painting again depends on the second event
  // alone.
  player.Drag(OnBoat(kAlongTheHull[0]), OnBoat(kAlongTheHull[1]));
  EXPECT_FALSE(HasFirstLook());
}

TEST_F(GarageTest, AFlickedStickerLandsAtTheFinger) {
  Enter();
  SwitchDepartment(player, "RightArrow");
  // The whole drag lasts 0.05 seconds, the case in which a sticker that lagged behind the finger
  // would land short.
  player.Drag(StickerOn("treasures"), OnBoat({-1, -0.6f}), 0.05f);
  const Texture paint = BoatView::mainTexture;
  const Vec2 size(paint.Width(), paint.Height());
  // At 100 pixels to a unit, x = -1 is 100 pixels left of the middle. The sticker's middle is
  // expected at -20, which is 40 pixels above the finger's -60.
  EXPECT_LT(Distance(MiddleOfChange(BoatView::firstLoadTexture, paint, {Vec2(0), size}), size / 2.f + Vec2(-100, -20)),
            15);
}

// Above the hull the hero stands on the boat, but is no place for a sticker.
TEST_F(GarageTest, AStickerTakesToTheHullAndNotToTheHero) {
  Enter();
  SwitchDepartment(player, "RightArrow");
  const Object boat = TheBoat()->object;
  const Rect hero = Hero::instance->object.Get<Collider>()->Bounds();
  std::optional<Vec2> overTheHero;
  // Goes down the hero's middle in steps of 0.1 and keeps the first point outside the boat's own
  // collider: on the hero, yet off the hull.
  for (float y = hero.max.y - 0.1f; y > hero.min.y && !overTheHero; y -= 0.1f) {
    if (!boat.Get<Collider>()->OverlapPoint({hero.Center().x, y})) overTheHero = boat.ToLocal(Vec2(hero.Center().x, y));
  }
  ASSERT_TRUE(overTheHero);
  for (const auto& [place, sticks] : {std::pair{Vec2(-1, -0.6f), true}, {*overTheHero, false}}) {
    StickSticker(player, "treasures", place);
    EXPECT_EQ(DragableSticker::stickersStack, sticks ? 1 : 0) << place.x << " " << place.y;
    // The second place expects a stack of 0, so the first sticker must have left the stack by
    // then.
    player.Wait(1);
  }
}

TEST_F(GarageTest, LeavingInMidWipeOrMidDragHarmsNothing) {
  // Four moments to leave at: a wipe under way, a stroke with the finger still down, a sticker
  // held over the boat, and a change of department just begun.
  const std::function<void()> interruptions[] = {
      [&] { RubWithSponge(player); },
      [&] {
        player.Press(OnBoat({-1, -0.2f}));
        player.MoveTo(OnBoat({1, -0.2f}), 0.2f);
      },
      [&] {
        SwitchDepartment(player, "RightArrow");
        player.Press(StickerOn("sea"));
        player.MoveTo(OnBoat({0, -0.5f}), 0.2f);
      },
      [&] { player.Tap("RightArrow"); },
  };
  Enter();
  for (const auto& begin : interruptions) {
    begin();
    player.PressBack();
    player.AwaitScene(ConstantsBoat::boatScene);
    // The stroke and the held sticker leave a finger down across the change of scene, so its
    // release arrives in the ride.
    if (Input::TouchCount() > 0) player.Release();
    EXPECT_EQ(DragableSticker::stickersStack, 0);
    EXPECT_FALSE(FindComponent<DragableSticker>());
    // Sailing on by a drag shows that the ride still takes touches after the interruption.
    SailTo(player, BoatPosition().x + 3, Steering::Drag);
    JumpToGarage(player);
  }
}

TEST(Garage, HomeInMidWipeLeavesOnceWhateverComesNext) {
  // Set before the player is built, which is why this test does without the fixture, whose player
  // exists before the body runs. With a host that does not answer, the events stay queued for the
  // count below.
  Settings::Current().analyticsHost = TestServer::DeadHost();
  Player player;
  StartRide(player);
  JumpToGarage(player);
  RubWithSponge(player);
  player.Tap("HomeButton");
  // Two more ways out are asked for while the first is under way. The first one wins, so the
  // outdoor scene opens.
  UIGarage::instance->GoOutDoor();
  UIGarage::instance->GoBoatScene();
  player.AwaitScene(ConstantsBoat::outDoorScene);
  EXPECT_FALSE(BoatData::instance->fromMiniGame);
  std::vector<std::string> leftScenes;
  for (const Table& event : QueuedEvents()) {
    if (event["event"].Or(std::string()) == "tapon_home")
      leftScenes.push_back(ParamOf(event, "scene").Or(std::string()));
  }
  // A list of exactly one entry: a second tap event, or one from another scene, would fail.
  EXPECT_EQ(leftScenes, std::vector<std::string>{ConstantsBoat::garageScene});
}

TEST_F(GarageTest, EarnedStickersComeFirstWhateverCountIsStored) {
  // The stored count and the stickers then offered, in order. With -3 no earned sticker is
  // offered, as with none; with 2, two of them come before toys/crown, the first of the plain
  // ones; the largest int must still give stickers.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {-3, {"toys/crown", "toys/gem"}},
      {2, {"stickers/narwhal", "stickers/rainbow", "toys/crown"}},
      {std::numeric_limits<int>::max(), {"menu/whale", "kit/long-neck"}},
  };
  StartRide(player);
  for (const auto& [stored, offered] : cases) {
    UserPreferences::Instance()->SetEarnedStickersAmout(stored);
    JumpToGarage(player);
    SwitchDepartment(player, "RightArrow");
    for (const std::string& key : offered) {
      // Sticking one brings the next into its place, so the order is read one sticker at a time.
      EXPECT_EQ(StickerOn("treasures").Get<DragableSticker>()->key, key) << stored;
      StickSticker(player, "treasures", {0, -0.2f});
    }
    LeaveGarage(player);
  }
}

}  // namespace
}  // namespace boats
