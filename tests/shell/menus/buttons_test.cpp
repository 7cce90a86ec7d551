/*
 * Checks round buttons under touch, locks and loading screens, along with their breathing, the
 * idle hint, and an object that changes parents on a swipe. The button tests share one button and
 * a click counter, and most of them work by timing: they act, wait, and then read a colour, size
 * or flag.
 */
#include <gtest/gtest.h>

#include "content/widgets/widgets.h"
#include "shell/menus/button_controller.h"
#include "shell/menus/button_hints.h"
#include "shell/menus/parent_switcher.h"
#include "shell/scenes/loading_screen.h"
#include "shell/touch/lock_touches.h"
#include "support/stage.h"

namespace boats {
namespace {

class Buttons : public testing::Test {
 protected:
  Buttons() {
    const BuildScope scope;
    button = AddRoundButton(SceneButtons(), "Arrow", ButtonPicture::Right, 200);
    button->onClick.Add(button, [this] { ++clicks; });
  }

  Stage stage;
  Handle<Button> button;
  int clicks = 0;
};

TEST_F(Buttons, TheHighlightFadesOnceWhenTheFingerLeaves) {
  const auto hover = button->object.Get<ButtonController>()->hover;
  stage.Press(button);
  stage.Wait(1);
  EXPECT_EQ(hover->color.a, 1);
  stage.MoveTo(Spot::OnScreen({0.1f, 0.1f}));
  stage.Wait(0.3f);
  stage.Release();
  // The highlight starts to fade when the finger leaves the button, 0.3 seconds before the
  // release. It must be fully gone 0.55 seconds after leaving, and lifting the finger elsewhere
  // must not count as a click.
  stage.Wait(0.25f);
  EXPECT_EQ(hover->color.a, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, BreatheUntilStopped) {
  const auto rect = button->object.Get<RectTransform>();
  const auto animation = button->object.Add<ButtonAnimation>();
  stage.Frames();
  animation->ScaleAnimation();
  stage.Wait(1.4f);
  // After 1.4 seconds the button is back near its own size of 200, and it must swell to exactly
  // 300 within another 0.9. Stopping must bring it back to exactly 200, not leave it at the size
  // it had.
  EXPECT_NEAR(rect->Size().x, 200, 5);
  EXPECT_TRUE(stage.WaitUntil([&] { return rect->Size().x == 300; }, 0.9f));
  animation->StopAnimation();
  stage.Wait(1);
  EXPECT_EQ(rect->Size(), Vec2(200));
}

TEST_F(Buttons, AHintWaitsForTheLastClick) {
  StateMachine machine;
  machine.State("Idle");
  const auto animator = button->object.Add<Animator>(machine);
  const auto waiter = button->object.Add<WaiterButtons>();
  waiter->_fadedStateDuration = 2;
  // Each click starts the two-second wait again. The clicks come at 0 and 1.5 seconds, so a hint
  // timed from the first would show at 2, before the check at 3. Timed from the second it is due
  // at 3.5, and the last check comes at 3.6.
  for (int click = 0; click < 2; ++click) {
    waiter->ButtonClicked();
    stage.Wait(1.5f);
    EXPECT_FALSE(animator->GetBool("Play"));
  }
  stage.Wait(0.6f);
  EXPECT_TRUE(animator->GetBool("Play"));
}

TEST_F(Buttons, AreDeadUnderALockOrALoadingScreen) {
  LockTouches::Lock();
  stage.Tap(button);
  LockTouches::Unlock();
  stage.Tap(button);
  // Of the two taps, the one under the lock is lost and not kept for later.
  EXPECT_EQ(clicks, 1);

  const auto loading = Object::Create("Loading").Add<LoadingScreen>();
  loading->content = Object::Create("Picture");
  // This tap must be lost, because the loading screen disables the button's canvas. The count of 2
  // further down includes just the tap after Hide.
  stage.Tap(button);
  EXPECT_FALSE(button->object.GetInParent<Canvas>()->Enabled());
  loading->Hide();
  stage.Tap(button);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(loading->content.ActiveSelf());
}

TEST(ParentSwitcher, LeavesOnlyWithTheCentreGarageAndComesHome) {
  Stage stage;
  const Object home = Object::Create("Home", {5, 0});
  const auto switcher = home.Add<ParentSwitcher>();
  switcher->obj = home.AddChild("Gull", {1, 2});
  switcher->newParent = Object::Create("Garage", {40, 0});
  stage.Frames();
  // The garage stands at 40, away from the centre, so the swipe must leave the gull with its home.
  switcher->LeftSwipe();
  EXPECT_EQ(switcher->obj.Parent(), home);

  switcher->newParent.SetPosition(Vec2(0));
  switcher->LeftSwipe();
  switcher->newParent.SetPosition(Vec2(40, 0));
  // The gull keeps its world place (6, 2) when it changes parents, so it travels with the garage
  // from 0 to 40 and ends at 46. The right swipe puts it back at its old place under Home, 5 + 1 =
  // 6.
  EXPECT_EQ(switcher->obj.Position2D(), Vec2(46, 2));
  switcher->RightSwipe();
  EXPECT_EQ(switcher->obj.Position2D(), Vec2(6, 2));
}

}  // namespace
}  // namespace boats
