/*
 * Plays the main menu, the map and the back key through a simulated player and checks what is on
 * the screen and what state is left behind. Each test makes its own Player, reaches a scene, acts
 * by taps, presses or the back key, and lets frames or time pass before it looks at objects by
 * name or at singletons such as BoatData. Layout is judged in screen pixels, whether an object has
 * a RectTransform or is drawn by sprites in the world. The last test swaps the scripted steps for
 * random ones from a fixed seed, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include "common/constants_boat.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "persistence/user_preferences.h"
#include "ride/boat_data.h"
#include "shell/menus/main_menu.h"
#include "shell/menus/map_piece_button.h"
#include "shell/popups/ui_controller.h"
#include "shell/scenes/scene_transition.h"
#include "support/outdoor_steps.h"

namespace boats {
namespace {

using namespace ConstantsBoat;

constexpr std::array kPorts = {portDino, portNorway, portPirate, portSeaport, portWizard};

// An object without a RectTransform is measured by merging the bounds of its sprites in world
// space and projecting both corners through the main camera. The merge starts from an empty
// rectangle at the object's position, so an object with no sprites has no height and fails the
// height check in ExpectWholeAtEveryShape.
Rect ScreenRectOf(const char* name) {
  const Object object = FindObject(name);
  if (const auto rect = object.Get<RectTransform>()) return rect->ScreenRect();
  Rect world = Rect::Around(object.Position(), Vec2(0));
  for (const auto& part : object.GetAllInChildren<SpriteRenderer>()) world = world.Union(part->Bounds());
  return {Camera::Main()->WorldToScreen(world.min), Camera::Main()->WorldToScreen(world.max)};
}

void ExpectWholeAtEveryShape(Player& player, const std::vector<const char*>& names) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}, {800, 800}}) {
    player.Resize(width, height);
    player.Frames(2);
    const Rect screen{Vec2(0), Screen::Size()};
    for (const char* name : names) {
      const Rect place = ScreenRectOf(name);
      // The union equals the screen only if the object sticks out on no side.
      EXPECT_EQ(screen.Union(place), screen) << name << " at " << width << " x " << height;
      // An eighth of the height is 90 pixels at 1280 x 720 and 100 at 800 x 800, so an object that
      // fits merely by shrinking still fails.
      EXPECT_GE(place.Height(), height / 8.f) << name << " at " << width << " x " << height;
    }
  }
}

TEST(Menus, AreWholeOnEveryScreen) {
  Player player;
  player.ReachMainMenu();
  player.Wait(1.5f);
  ExpectWholeAtEveryShape(player, {"PlayButton", "Logo", "Sailor", "Decoration"});
  player.PressBack();
  player.Wait(0.5f);
  ExpectWholeAtEveryShape(player, {"Board", "StayButton", "QuitButton"});
  player.JumpTo(outDoorScene);
  AwaitGarage(player);
  ExpectWholeAtEveryShape(player, {"HomeButton", "PreviousButton", "NextButton", "Hero"});
  player.JumpTo(mapScene);
  ExpectWholeAtEveryShape(player, {"HomeButton", portDino, portNorway, portPirate, portSeaport, portWizard});

  // The last shape tried was 800 x 800, so this area takes 100 pixels off one side and 50 off the
  // upper end of y, and the button has to move inside both.
  Screen::SetSafeArea({{100, 0}, {800, 750}});
  player.Frames(2);
  EXPECT_GE(ScreenRectOf("HomeButton").min.x, 100);
  EXPECT_LE(ScreenRectOf("HomeButton").max.y, 750);
}

TEST(MainMenu, ShowsOneDecorationThatJumpsWhenTouched) {
  Player player;
  player.ReachMainMenu();
  player.Frames(2);
  const auto decoration = FindComponent<MenuItemController>();
  EXPECT_EQ(std::ranges::count_if(decoration->Things, &Object::ActiveSelf), 1);
  player.Tap(decoration);
  player.Wait(0.25f);
  EXPECT_GT(decoration->object.LocalPosition().y, 1);
}

TEST(MainMenu, HasMusic) {
  Player player;
  player.ReachMainMenu();
  EXPECT_GT(std::ranges::max(player.Listen(3)), 0.02f);
}

TEST(MainMenu, QuitsOnlyThroughTheExitQuestion) {
  Player player;
  player.ReachMainMenu();
  // The key opens the question, closes it and opens it again; the odd number of presses leaves it
  // open for the tap on QuitButton.
  for (const bool open : {true, false, true}) {
    player.PressBack();
    player.Wait(0.5f);
    EXPECT_EQ(bool(FindObject("ExitPopup")), open);
  }
  EXPECT_FALSE(App::QuitRequested());
  player.Tap("QuitButton");
  EXPECT_TRUE(App::QuitRequested());
}

TEST(Map, APieceLightsUpUnderAFingerThatSlidesOverIt) {
  Player player;
  player.JumpTo(mapScene);
  const auto lagoon = FindObject(portPirate).GetInChildren<MapPieceButton>()->object.Get<Renderer>();
  // Read before the first touch, as the piece has to return to exactly this colour.
  const Color resting = lagoon->color;
  player.Press(portDino);
  player.MoveTo(portPirate, 0.2f);
  EXPECT_EQ(lagoon->color, MapPieceButton::PRESSED_BTN_MATERIAL_COLOR);
  // The finger goes down on one piece and is lifted on another, which must count as a slide and
  // not as a choice of port.
  player.MoveTo(portWizard, 0.2f);
  player.Release();
  EXPECT_EQ(lagoon->color, resting);
  EXPECT_FALSE(SceneTransition::IsSwitching());
}

TEST(Map, EachPieceStartsAFreshRideAtItsPort) {
  Player player;
  for (const std::string port : kPorts) {
    player.JumpTo(mapScene);
    // Set by hand, so that the check after the tap shows the tap clearing it and not a flag that
    // was clear all along.
    BoatData::instance->fromMiniGame = true;
    player.Tap(port);
    EXPECT_FALSE(BoatData::instance->fromMiniGame);
    EXPECT_EQ(UserPreferences::Instance()->currentPort, port);
    player.AwaitScene(boatScene);
    EXPECT_TRUE(FindObject(port + "(Clone)")) << port;
  }
}

TEST(BackKey, ClimbsFromTheRideAndTheMapToTheMainMenu) {
  Player player;
  player.JumpTo(mapScene);
  player.Tap(portDino);
  player.AwaitScene(boatScene);
  player.PressBack();
  player.AwaitScene(outDoorScene);
  // Back from the ride leads outdoors and not to the map, so the map has to be loaded again to try
  // its own way back.
  player.JumpTo(mapScene);
  player.PressBack();
  player.AwaitScene(outDoorScene);
  player.PressBack();
  player.AwaitScene(mainMenuScene);
}

TEST(BackKey, AsksNoExitQuestionBehindTheTransitionPicture) {
  Player player;
  player.JumpTo(mapScene);
  SceneTransition::Instance()->LoadScene(mainMenuScene, 0);
  // The scene's name changes while the picture still covers the menu, and the back press has to
  // fall into that gap. Waiting with AwaitScene here would come too late.
  player.Await("the menu", [] { return SceneTransition::currentSceneName() == mainMenuScene; });
  player.PressBack();
  player.AwaitScene(mainMenuScene);
  EXPECT_FALSE(FindObject("ExitPopup"));
}

TEST(Transition, CoversTheScreenFromTheOldSceneToTheNew) {
  Player player;
  player.ReachMainMenu();
  player.afterFrame = [] {
    const bool covered = bool(FindObject("FloatingShip"));
    // The port counts only once the switch is over, whereas the logo counts as soon as it exists.
    const bool showsAScene = FindObject("Logo") || (FindObject(portDino) && !SceneTransition::IsSwitching());
    // Exactly one of the two must hold in each frame: both would mean a scene that is up while
    // still covered, and neither a frame with nothing to see.
    EXPECT_NE(covered, showsAScene) << "frame " << Time::FrameCount();
    // While the picture is up, the middle of the screen must hit it, so that a touch there does
    // not reach the scene behind.
    EXPECT_TRUE(!covered || EventSystem::Raycast(Screen::Size() / 2.f) == FindObject("FloatingShip"));
  };
  player.JumpTo(mapScene);
}

TEST(Menus, HammeringNeverLeavesInputOffOrASwitchStuck) {
  Player player;
  RandomGenerator child(5);
  for (int burst = 0; burst < 12; ++burst) {
    player.JumpTo(burst % 2 ? mapScene : mainMenuScene);
    for (int blow = 0; blow < 30; ++blow) {
      // About three blows in ten are back presses; the rest are taps around the middle of the
      // screen.
      if (child.Value() < 0.3f) {
        player.PressBack();
      } else {
        player.Tap(Spot::OnScreen({child.Range(0.3f, 0.7f), child.Range(0.1f, 0.7f)}));
      }
      player.Frames(child.Range(0, 8));
    }
    player.Await("input to come back", [] {
      const auto events = EventSystem::Current();
      // There may be no current event system for a while, so it is tested before it is asked.
      return !SceneTransition::IsSwitching() && events && events->Enabled();
    });
    player.Wait(0.5f);
    // The popup bookkeeping and the scene have to agree, whether the burst ended with a popup open
    // or closed.
    EXPECT_EQ(UIController::HasOpenPopup(), bool(FindObject("Board")));
  }
}

}  // namespace
}  // namespace boats
