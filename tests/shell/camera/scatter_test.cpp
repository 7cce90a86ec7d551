/*
 * Checks how objects are hidden out of the camera's view and how they are scattered along the
 * road. Culling tests move the camera and look at what was switched off and on again. Scatter
 * tests use equal lower and upper intervals, so the random spacing becomes fixed and the exact
 * places can be compared.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "ride/islands/island_edges.h"
#include "ride/road/boats_manager.h"
#include "shell/camera/object_view.h"
#include "shell/camera/random_generation.h"
#include "shell/camera/random_generation_off_islands.h"
#include "support/log_watch.h"
#include "support/stage.h"

namespace boats {
namespace {

// Instances take their name from the template with "(Clone)" added, not from the object the
// function makes, so a search can tell the templates apart.
Template Thing(std::string name) {
  return {name, [] { return Object::Create("Thing"); }};
}

std::vector<float> ChildXs(Object parent) {
  std::vector<float> xs;
  for (const Object child : parent.Children()) xs.push_back(child.Position().x);
  return xs;
}

TEST(ObjectView, RestoresExactlyWhatWasOnWhenItLeft) {
  Stage stage;
  const Object camera = Object::Create("Camera").Add<Camera>()->object;
  const Object thing = Object::Create("Thing", {35, 0});  // On the band's very edge.
  const Object shown = thing.AddChild("Shown");
  const Object hidden = thing.AddChild("Hidden");
  // Switched off before culling starts, so it must stay off when the thing comes back into view.
  hidden.SetActive(false);
  const auto body = thing.Add<Rigidbody>();
  body->SetKinematic(true);
  {
    const BuildScope wired;
    CullChildren(thing, 10)->disableRigidbody2D = true;
  }
  stage.Frames(3);
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_FALSE(body->simulated);

  // The thing at 35 is just out of view with the camera at 0, and half a unit is enough to bring
  // it in.
  camera.Translate({0.5f, 0});
  stage.Frames(3);
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_FALSE(hidden.ActiveSelf());
  EXPECT_TRUE(body->simulated);

  camera.Translate({-100, 0});
  stage.Frames(3);
  // The camera is far away again, so the child can be active after three frames only if culling
  // has really stopped.
  thing.Get<ObjectView>()->ActivateAndDisable();
  stage.Frames(3);
  EXPECT_TRUE(shown.ActiveSelf());
}

Object Fill(Object parent, Vec2 interval) {
  const BuildScope wired;
  const auto generator = parent.AddChild("Generator", {5, 0}).Add<RandomGeneration>();
  generator->_prefabs = {Thing("A")};
  generator->_distance = 30;
  generator->_intervalMinMax = interval;
  return generator->object;
}

TEST(RandomGeneration, FillsItsStretchUnlessItBelongsToTheFinishOrWouldNeverEnd) {
  Stage stage;
  LogWatch log;
  // The generator starts at 5 and covers 30 units in steps of 10, which gives 5, 15 and 25; 35 is
  // the end and stays empty.
  const Object filled = Fill(Object::Create("Port_start"), {10, 10});
  // The capitals show that the name is matched without regard to case.
  const Object atFinish = Fill(Object::Create("Port_FINISH"), {10, 10});
  // An interval of 0 would never reach the end, so the generator must place nothing and log one
  // error.
  const Object stuck = Fill(Object::Create("Road"), {0, 0});
  stage.Frames(2);
  EXPECT_EQ(ChildXs(filled), (std::vector<float>{5, 15, 25}));
  EXPECT_EQ(atFinish.ChildCount(), 0);
  EXPECT_EQ(stuck.ChildCount(), 0);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("do not lead to its end")));
}

TEST(RandomGenerationOffIslands, UsesOnlyTheGapsAndTheEntriesOfThisPort) {
  Stage stage;
  const Object road = Object::Create("Road");
  road.Add<BoatsManager>()->currentPort = "PortDino(Clone)";
  road.Add<IslandsPositionsAndSizes>()->IslandsInfo = {{0, {15, 30}}, {1, {45, 75}}};
  const auto scatter = road.Add<RandomGenerationOffIslands>();
  scatter->_intervalMinMax = {10, 10};
  scatter->_generablObjects.resize(3);
  for (GenerablObjects& entry : scatter->_generablObjects) entry.maxCountOnTrack = 20;
  auto& entries = scatter->_generablObjects;
  entries[0].prefab = {Thing("Allowed")};
  entries[0]._canGenerateOnTrack[0].state = true;
  entries[1].prefab = {Thing("Barred")};
  entries[2]._canGenerateOnTrack[0].state = true;  // Has no templates.

  scatter->GenerateOffIslands();
  // In steps of 10, the places 20 and 30 fall on the island from 15 to 30, its edge included, and
  // 50, 60 and 70 on the one from 45 to 75. The places left are 0, 10, 40, 80 and 90.
  EXPECT_EQ(ChildXs(road), (std::vector<float>{0, 10, 40, 80, 90}));
  EXPECT_FALSE(road.Find("Barred(Clone)"));
}

}  // namespace
}  // namespace boats
