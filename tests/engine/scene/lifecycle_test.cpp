/*
 * Drives objects, components, routines, events and scenes through a Stage that steps frames by
 * hand, and checks what ran and in which order. Each Probe hook appends the object's name and the
 * hook to one shared list, which the tests compare whole or count. The fixture clears that list
 * before each of its tests, and a test drops the lines of its own setup where they would blur the
 * result. Hooks and listeners are made to destroy, unregister or call through dead handles in the
 * middle of a pass, as that is where ordering mistakes show.
 */
#include <gmock/gmock.h>

#include "support/log_watch.h"
#include "support/stage.h"

namespace boats {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> steps;
// Empties the list as it hands it over, so that the next expectation sees only later steps.
std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

struct Probe : Component {
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    onFrame();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    onDestroy();
  }
  // Reads the name at the time of the call, so a renamed object shows its new name from then on.
  // Events also call it as a listener, with their payload as the step.
  void Note(std::string step) { steps.push_back(object.Name() + " " + step); }
  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      co_await Seconds(1);
      ++counted;
    }
  }
  // Awaits one routine inside another, so stopping the outer one has to stop the inner count as
  // well.
  Routine CountTwice() {
    co_await Count(2);
    co_await Count(2);
  }

  Action onFrame, onDestroy;
  int counted = 0;
};

struct LifecycleTest : testing::Test {
  LifecycleTest() { steps.clear(); }
  Stage stage;
};

// Nothing wakes while the template is being built. Afterwards all creates come before any enable,
// in the order the probes were added and not from parent to child: b got its probe before the
// root. The probe on the object switched off during the build is never heard.
TEST_F(LifecycleTest, ATemplateWakesWholeAndInBuildOrder) {
  const Object copy = Instantiate({"a", [] {
                                     const Object root = Object::Create("a");
                                     root.AddChild("b").Add<Probe>();
                                     root.Add<Probe>();
                                     root.AddChild("asleep").Add<Probe>()->object.SetActive(false);
                                     EXPECT_THAT(steps, IsEmpty());
                                     return root;
                                   }});
  EXPECT_THAT(TakeSteps(), ElementsAre("b create", "a(Clone) create", "b enable", "a(Clone) enable"));
  copy.SetName("a");
  stage.Frames();
  EXPECT_THAT(TakeSteps(), ElementsAre("b first", "a first", "b frame", "a frame"));
  copy.Destroy();
  // Destroy takes effect at the end of the next frame: the handle still holds here and both probes
  // get one more frame. The teardown then goes from parent to child, with every disable ahead of
  // the first destroy.
  EXPECT_TRUE(copy);
  stage.Frames();
  EXPECT_THAT(TakeSteps(), ElementsAre("b frame", "a frame", "a disable", "b disable", "a destroy", "b destroy"));
}

// The first probe destroys its own object during its frame, and its destroy hook then destroys the
// parent, which is still above it. Each probe must be destroyed exactly once in spite of the
// nesting, and the second one must lose the frame it was about to get.
TEST_F(LifecycleTest, CallbacksMayDestroyAnything) {
  const Object parent = Object::Create("parent");
  const auto first = parent.AddChild("first").Add<Probe>();
  const auto second = parent.AddChild("second").Add<Probe>();
  first->onFrame = {first, [=] { first->object.DestroyNow(); }};
  first->onDestroy = {first, [=] { parent.DestroyNow(); }};
  stage.Frames(2);
  EXPECT_FALSE(parent || first || second);
  EXPECT_EQ(std::ranges::count(steps, "first destroy"), 1);
  EXPECT_EQ(std::ranges::count(steps, "second destroy"), 1);
  EXPECT_EQ(std::ranges::count(steps, "second frame"), 0);
}

TEST_F(LifecycleTest, AStaleHandleEndsOnlyItsOwnCallback) {
  const auto stale = Object::Create("gone").Add<Probe>();
  stale->object.DestroyNow();
  stage.Frames();
  const auto careless = Object::Create("careless").Add<Probe>();  // Takes over the freed slots.
  Object::Create("next").Add<Probe>();
  careless->onFrame = {careless, [=] { stale->Note("reached"); }};
  const LogWatch watch;
  stage.Frames();
  // The single error is the call through the stale handle. It must not reach the new component in
  // the same slot, and it must not keep the next object from its frame.
  EXPECT_EQ(watch.Errors().size(), 1u);
  EXPECT_EQ(steps.back(), "next frame");
}

// The routine counts once a second and runs on while the component is merely disabled, giving 3
// after three seconds. Deactivating the object ends it for good, so the fourth count never comes,
// even once the object is active again. The call due at 5 seconds falls in the inactive stretch
// and still adds its 10, making 13, while the Timeout set on the inactive object never adds its
// 100.
TEST_F(LifecycleTest, RoutinesStopWithTheObjectButDelayedCallsGoOn) {
  const auto probe = Object::Create("probe").Add<Probe>();
  const RoutineId routine = probe->StartRoutine(probe->CountTwice());
  probe->CallLater("late", 5, [=] { probe->counted += 10; });
  probe->SetEnabled(false);
  stage.Wait(3);
  EXPECT_EQ(probe->counted, 3);
  probe->object.SetActive(false);
  Timeout(probe, 0, [=] { probe->counted += 100; });
  stage.Wait(3);
  probe->object.SetActive(true);
  stage.Wait(3);
  EXPECT_EQ(probe->counted, 13);
  EXPECT_FALSE(routine);
}

TEST_F(LifecycleTest, ListenersMayComeAndGoDuringARaise) {
  const auto a = Object::Create("a").Add<Probe>();
  const auto b = Object::Create("b").Add<Probe>();
  const auto c = Object::Create("c").Add<Probe>();
  Event<std::string> event;
  // Runs first and changes the list that is being raised. Of the two equal listeners of a, one
  // call is left; b is destroyed before its turn, so "b bound" is missing; and c, added during the
  // raise, has to wait for the next one.
  event.Add(a, [&] {
    event.Remove(a, &Probe::Note);
    event.AddOnce(c, &Probe::Note);
    if (b) b->DestroyNow();
  });
  event.Add(a, &Probe::Note);
  event.Add(a, &Probe::Note);
  event.Add(b, &Probe::Note, "bound");
  steps.clear();
  event.Raise("heard");
  EXPECT_THAT(TakeSteps(), ElementsAre("b disable", "b destroy", "a heard"));
  a->DestroyNow();
  steps.clear();
  event.Raise("heard");
  // The first listener belongs to a and is gone with it, so c is not added a second time.
  EXPECT_THAT(steps, ElementsAre("c heard"));
}

TEST_F(LifecycleTest, ANewParentKeepsTheWorldPose) {
  // A plain turn with scale, a half turn about y and a negative x scale. The last two mirror the
  // child, which reverses the sense of its angle. The x and y scales are equal in size, since
  // uneven ones would shear a turned child, and no position, angle and scale could then keep its
  // pose.
  for (const auto& [euler, scale] :
       {std::pair{Vec3(0, 0, 30), Vec3(2)}, {{0, 180, 10}, Vec3(1)}, {{0, 0, 20}, {-2, 2, 1}}}) {
    const Object parent = Object::Create("parent", {5, 1});
    parent.SetLocalEuler(euler);
    parent.SetLocalScale(scale);
    const Object child = Object::Create("child", {1, 2});
    child.SetAngle(-40);
    const Vec2 corner = child.ToWorld(Vec2(1, 1));
    child.SetParent(parent);
    EXPECT_LT(Distance(child.ToWorld(Vec2(1, 1)), corner), 1e-4);
    EXPECT_NEAR(child.Angle(), -40, 1e-3);
    EXPECT_LT(Distance(child.ToLocal(corner), Vec2(1, 1)), 1e-4);
  }
}

TEST(Scenes, AHeldLoadWaitsAndKeptObjectsSurviveIt) {
  Stage stage({.scenes = {{"one", [] { Object::Create("kept").KeepAcrossLoads(), Object::Create("in one"); }},
                          {"two", [] { Object::Create("in two"); }}}});
  stage.Frames();
  const auto load = Scenes::LoadAsync("two");
  load->allowActivation = false;
  stage.Frames(5);
  // While held, the load stays at kReady however many frames pass, and the old scene stays whole.
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(FindObject("in one") && !FindObject("in two"));
  load->allowActivation = true;
  stage.Frames();
  EXPECT_TRUE(load->done && FindObject("kept") && FindObject("in two") && !FindObject("in one"));

  Scenes::Load("one", LoadMode::Additive);
  stage.Frames();
  Scenes::UnloadAsync("two");
  stage.Frames();
  EXPECT_TRUE(FindObject("in one") && !FindObject("in two"));
  // With "two" unloaded, the scene that was added beside it is the active one.
  EXPECT_EQ(Scenes::ActiveName(), "one");
}

TEST(Scenes, AnUnloadAtOnceGoesAheadOfAHeldLoad) {
  Stage stage({.scenes = {{"one", [] { Object::Create("in one"); }}, {"two", [] { Object::Create("in two"); }}}});
  stage.Frames();
  Scenes::Load("two", LoadMode::Additive);
  stage.Frames();
  Scenes::LoadAsync("one", LoadMode::Additive)->allowActivation = false;
  stage.Frames();
  Scenes::SetActive("two");
  // Takes effect within the call, without a frame and without waiting for the held load. The
  // active scene goes away with it, so "one" has to take over.
  Scenes::Unload("two");
  // No scene has this name, and the call must change nothing.
  Scenes::Unload("three");
  EXPECT_TRUE(FindObject("in one") && !FindObject("in two") && !Scenes::IsLoaded("two"));
  EXPECT_EQ(Scenes::ActiveName(), "one");
}

}  // namespace
}  // namespace boats
