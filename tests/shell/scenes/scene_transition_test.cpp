/*
 * Switches between small made-up scenes and checks the events raised, their order and which
 * objects remain. The fixture writes each event's name into heard and, unless releases is false,
 * calls Finish when the load reports 90, which lets the switch complete. SwitchTo waits until no
 * switch is running, so the tests that use it read a settled result.
 */
#include "shell/scenes/scene_transition.h"

#include <gmock/gmock.h>

#include "support/log_watch.h"
#include "support/stage.h"

namespace boats {
namespace {

using testing::ElementsAre;

struct Spawner : Component {
  // Makes its object in the first frame and not while the scene is built, so a test can check
  // which scene such a late object belongs to.
  void OnFirstFrame() override { Object::Create("Spawned"); }
};

struct SceneTransitionTest : testing::Test {
  SceneTransitionTest() {
    const auto note = [&](Event<>& event, std::string name) { event.Add(&life, [=, this] { heard.push_back(name); }); };
    note(SceneTransition::OnSceneLoadStart, "start");
    note(SceneTransition::OnSceneLoadDone90, "90");
    note(SceneTransition::OnSceneLoadDone100, "100");
    note(SceneTransition::onOutDoorLoadStart, "outdoor begins");
    note(SceneTransition::onOutDoorLoadStarted, "outdoor ends");
    note(SceneTransition::onMiniGameLoadStart, "garage begins");
    SceneTransition::OnSceneLoadDone90.Add(&life, [this] {
      if (releases) SceneTransition::Finish();
    });
    stage.Frames();
  }

  static SceneRecipe Plain(std::string name) {
    return {name, [name] { Object::Create(name).Add<Spawner>(); }};
  }

  void SwitchTo(const std::string& scene) {
    SceneTransition::Instance()->LoadScene(scene);
    stage.Await("the switch", [] { return !SceneTransition::IsSwitching(); });
    stage.Frames();
  }

  Stage stage{{.scenes = {Plain("Start"), Plain("MainMenu"), Plain("OutDoor"), Plain("GarageBoats"),
                          Plain("TransitionScene")}}};
  Lifetime life;
  std::vector<std::string> heard;
  bool releases = true;
};

TEST_F(SceneTransitionTest, RaisesItsEventsInOrderAndLeavesOnlyTheNewScene) {
  SceneTransition::Instance()->LoadScene("OutDoor", 0.5f);
  stage.Wait(0.45f);
  EXPECT_TRUE(FindObject("Start"));
  SwitchTo("MainMenu");  // Refused.
  // The refused request changes nothing, so SwitchTo merely waits out the first switch: half a
  // second of delay and about one more for the switch itself.
  EXPECT_NEAR(Time::Now(), 1.55f, 0.1f);
  EXPECT_THAT(heard, ElementsAre("start", "outdoor begins", "90", "100", "outdoor ends"));
  EXPECT_EQ(SceneTransition::currentSceneName(), "OutDoor");
  EXPECT_EQ(Scenes::NameOf(FindObject("Spawned")), "OutDoor");
  EXPECT_FALSE(FindObject("Start") || FindObject("TransitionScene"));

  heard.clear();
  SwitchTo("GarageBoats");
  EXPECT_THAT(heard, ElementsAre("start", "garage begins", "90", "100"));
}

TEST_F(SceneTransitionTest, TheTransitionSceneLeavesInTheFrameThatEndsTheSwitch) {
  SceneTransition::Instance()->LoadScene("MainMenu");
  // Waits by hand, since SwitchTo would let more time pass and hide a scene that left one frame
  // late.
  stage.Await("the switch", [] { return !SceneTransition::IsSwitching(); });
  EXPECT_FALSE(Scenes::IsLoaded("TransitionScene") || FindObject("TransitionScene"));
}

TEST_F(SceneTransitionTest, ReloadsTheActiveSceneAndClimbsBackNoFurtherThanTheMenu) {
  SwitchTo("OutDoor");
  const Object firstCopy = FindObject("OutDoor");
  SwitchTo("OutDoor");
  EXPECT_TRUE(!firstCopy && FindObject("OutDoor"));
  for (int press = 0; press < 2; ++press) {
    SceneTransition::Instance()->LoadPreviousScene();
    // The first press leads from OutDoor to the menu; the second starts at the menu and must stay
    // there.
    stage.Wait(2);
    EXPECT_EQ(SceneTransition::currentSceneName(), "MainMenu");
  }
}

TEST_F(SceneTransitionTest, AnUnknownOrUnreleasedSceneLogsAnErrorAndLeavesAScenePlaying) {
  const LogWatch watch;
  SwitchTo("Nowhere");
  EXPECT_EQ(watch.Errors().size(), 1u);
  EXPECT_TRUE(FindObject("Start"));
  // Without Finish the switch still ends in the new scene but logs an error. The watch also keeps
  // the one from before, hence two.
  releases = false;
  SwitchTo("MainMenu");
  EXPECT_EQ(watch.Errors().size(), 2u);
  EXPECT_EQ(SceneTransition::currentSceneName(), "MainMenu");
}

}  // namespace
}  // namespace boats
