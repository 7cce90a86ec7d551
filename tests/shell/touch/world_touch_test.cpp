/*
 * Sends fingers through the input system to discs in the world and checks which handlers hear them
 * and in what order. Draggable and Target write their calls into the shared string heard, where a
 * target joins its priority to a letter: b for began, m for moved, e for ended, x for canceled and
 * c for click. The fixture clears the string before each test, and TakeHeard empties it between
 * steps.
 */
#include "content/widgets/world_touch.h"

#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "support/stage.h"

namespace boats {
namespace {

std::string heard;
std::string TakeHeard() { return std::exchange(heard, ""); }

struct Draggable : Component, IDragTouchable {
  void OnTouchBegan(Vec3, int) override { heard += "began "; }
  // Counted and not written, since a resting finger reports a move every frame.
  void OnTouchMoved(Vec3, int) override { ++moves; }
  void OnTouchEnded(Vec3, int) override { heard += "ended "; }
  void OnClick() override { heard += "click "; }
  bool IsEnabled() override { return takesDrags; }

  int moves = 0;
  bool takesDrags = true;
};

struct Target : Component, ITouchTarget {
  explicit Target(int priority) : priority(priority) {}
  void OnEnable() override { TouchTargetDispatcher::Register(this, priority, true); }
  void OnDisable() override { TouchTargetDispatcher::Unregister(this); }
  bool TouchBegan(Vec2, int) override { return Note("b"), true; }
  void TouchMoved(Vec2, int) override { Note("m"); }
  void TouchEnded(Vec2, int) override { Note("e"); }
  void TouchCanceled(Vec2, int) override { Note("x"); }
  void TouchClick(Vec2, int) override { Note("c"); }
  void Note(const char* what) const { heard += fmt::format("{}{} ", what, priority); }

  int priority;
};

struct WorldTouchTest : testing::Test {
  WorldTouchTest() {
    heard.clear();
    Object::Create("Camera").Add<Camera>();
    AddWorldTouch();
  }

  static Object Disc(float z = 0) {
    const Object disc = Object::Create("Disc");
    SetPositionZ(disc, z);
    disc.SetLayer(Layers::kTouchable);
    AddCircleTrigger(disc, 2);
    return disc;
  }

  Stage stage;
  const Spot middle = Spot::OnScreen({0.5f, 0.5f});
};

TEST_F(WorldTouchTest, OnlyAShortStillTouchIsAClick) {
  Disc().Add<Draggable>();
  // The click limits lie between 0.1 and 0.15 seconds and between 0.05 and 0.11 of the screen's
  // height; passing one of them is enough to lose the click.
  for (const auto& [seconds, slip, expected] :
       {std::tuple{0.1f, 0.05f, "began ended click "}, {0.15f, 0.f, "began ended "}, {0.05f, 0.11f, "began ended "}}) {
    stage.Drag(middle, Spot::OnScreen({0.5f, 0.5f + slip}), seconds);
    EXPECT_EQ(TakeHeard(), expected);
  }
}

TEST_F(WorldTouchTest, ATapWithinOneFrameStillBeginsAndEnds) {
  Disc().Add<Draggable>();
  for (int tap = 0; tap < 2; ++tap) {
    // Down and up arrive with no frame between them, and the second tap uses the same finger id,
    // so the taps may be neither merged nor dropped.
    Input::ReportFingerDown(7, middle.Pixels());
    Input::ReportFingerUp(7, middle.Pixels());
  }
  stage.Frames(4);
  EXPECT_EQ(heard, "began ended click began ended click ");
}

TEST_F(WorldTouchTest, ARestingFingerReportsEveryFrameWhateverASecondOneDoes) {
  const auto draggable = Disc().Add<Draggable>();
  for (const bool multiTouch : {false, true}) {
    Input::SetMultiTouchEnabled(multiTouch);
    draggable->moves = 0;
    stage.Press(middle);
    stage.Press(Spot::OnScreen({0.1f, 0.1f}), 1);
    EXPECT_EQ(Input::TouchCount(), multiTouch ? 2 : 1);
    // The second finger passes over the same disc and lifts, which must give neither a second
    // began nor an early ended.
    stage.MoveTo(middle, 0, 1);
    stage.Release(1);
    stage.Wait(0.5f);
    stage.Release();
    EXPECT_EQ(draggable->moves, 34);
    EXPECT_EQ(TakeHeard(), "began ended ");
  }
}

TEST_F(WorldTouchTest, SwitchingOffOrResumingEndsTheFingersWithoutAClick) {
  Disc().Add<Draggable>();
  const std::function<void()> interruptions[] = {[] { TouchSystem::instance->IsActive = false; },
                                                 [&] { stage.PauseAndResume(); }};
  for (const auto& interrupt : interruptions) {
    stage.Press(middle);
    interrupt();
    stage.Frames();
    EXPECT_EQ(TakeHeard(), "began ended ");
    TouchSystem::instance->IsActive = true;
    // The finger was still down but had already been ended by the interruption, so lifting it says
    // nothing more.
    stage.Release();
    EXPECT_EQ(heard, "");
  }
}

TEST_F(WorldTouchTest, TargetsAreOfferedNearestFirstAndThenHearInPriorityOrder) {
  Disc(-1).Add<Target>(9);
  Disc(1).Add<Target>(2);
  stage.Drag(middle, middle.Offset({0.1f, 0}), 0);
  // The disc at -1 is nearer and is offered the finger first. After that the lower priority number
  // goes first, and each target hears both its end and its click before the next one does.
  EXPECT_EQ(TakeHeard(), "b9 b2 m2 m9 e2 c2 e9 c9 ");
  stage.Press(middle);
  stage.PauseAndResume();
  EXPECT_EQ(TakeHeard(), "b9 b2 x2 x9 ");
}

TEST_F(WorldTouchTest, AnEnabledDragObjectAnywhereUnderTheFingerWins) {
  Disc(-1).Add<Target>(1);
  const auto draggable = Disc(1).Add<Draggable>();
  // Neither handler hears this tap: an enabled drag object under the finger, even one behind,
  // keeps the target from getting it.
  stage.Tap(middle);
  EXPECT_EQ(heard, "");
  draggable->takesDrags = false;
  stage.Tap(middle);
  EXPECT_EQ(heard, "b1 e1 c1 ");
}

TEST_F(WorldTouchTest, ATouchOnAPartOfABodyIsTheBodysAlone) {
  struct Case {
    std::function<void(Object)> addToBody;
    const char* expected;
  };
  const Case cases[] = {{[](Object body) { body.Add<Draggable>(); }, "began ended click "},
                        {[](Object body) { body.Add<Target>(1); }, "b1 e1 c1 "}};
  for (const auto& [addToBody, expected] : cases) {
    const Object body = Object::Create("Body");
    body.Add<Rigidbody>()->type = BodyType::Kinematic;
    const Object part = Disc();
    part.SetParent(body);
    // Stays silent in both cases, because the touch goes to the handler on the object that holds
    // the Rigidbody.
    part.Add<Target>(2);
    addToBody(body);
    stage.Tap(middle);
    EXPECT_EQ(TakeHeard(), expected);
    body.DestroyNow();
  }
}

TEST_F(WorldTouchTest, RegisteringAgainCancelsARemovalAndDestroyedHoldersAreForgotten) {
  const auto kept = Disc().Add<Target>(1);
  const auto doomed = Disc(1).Add<Target>(2);
  kept->SetEnabled(false);
  // Both switches fall in one frame; the removal asked for by the first has to be called off here,
  // or the target would be dropped later.
  kept->SetEnabled(true);
  stage.Frames();
  stage.Press(middle);
  doomed->object.DestroyNow();
  stage.Release();
  EXPECT_EQ(heard, "b1 b2 e1 c1 ");
}

TEST_F(WorldTouchTest, AHandlerThatIsLeavingIsOfferedNoFingerThatItCouldNeverLetGo) {
  const auto leaving = Disc().Add<Target>(1);
  stage.Frames();
  leaving->SetEnabled(false);
  // No frame has passed since the target was disabled, so it must be passed over even if its
  // removal is still pending.
  stage.Tap(middle);
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace boats
