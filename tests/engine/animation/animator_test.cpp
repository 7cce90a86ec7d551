/*
 * Drives an Animator with two layers by the clock of a Stage. The first layer rests, sleeps or
 * hops, and the second lifts the head all the while, so the tests see how tracks on the same
 * height add up. Each event appends a letter to heard, which shows what was played and how often.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace boats {
namespace {

struct AnimatorTest : testing::Test {
  AnimatorTest() {
    StateMachine machine;
    machine.State("Idle");
    machine.State("Sleep",
                  {.loop = true, .tracks = {{"head", Property::Active, Curve::Constant(0)}}, .events = {{0, "Snore"}}});
    machine.OneShot("Hop", {.tracks = {{"head", Property::Y, {{0, 0}, {0.5, 2}, {1, 0}}}}, .events = {{1, "Land"}}},
                    "Tap");
    machine.Go("Idle", "Sleep").If("tired");
    machine.Go("Sleep", "Idle").IfNot("tired");
    machine.NextLayer();
    machine.State("Lifted", {.tracks = {{"head", Property::Y, Curve::Constant(10)}}});
    animator = body.Add<Animator>(machine);
    animator->On("Snore", Unowned(), [this] { heard += 'z'; });
    animator->On("Land", Unowned(), [this] { heard += 'L'; });
  }

  // Declared first, so the stage is there before the objects are made and is destroyed after them.
  Stage stage;
  Object body = Object::Create("body");
  Object head = body.AddChild("head", {0, 1});
  Handle<Animator> animator;
  std::string heard;
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceOverTheRestPoseAndTheOtherLayer) {
  stage.Frames();
  animator->SetTrigger("Tap");
  stage.Wait(0.5f);
  // The rest height of 1, the top of the hop at 2 and the lift of 10 make 13.
  EXPECT_NEAR(head.LocalPosition().y, 1 + 2 + 10, 0.01);
  stage.Wait(2);
  EXPECT_EQ(animator->StateName(), "Idle");
  EXPECT_EQ(head.LocalPosition().y, 11);
  EXPECT_EQ(heard, "L");
}

TEST_F(AnimatorTest, DeactivationResetsItUnlessItKeepsItsState) {
  for (const bool keep : {false, true}) {
    heard.clear();
    animator->keepStateOnDisable = keep;
    animator->SetBool("tired", true);
    stage.Wait(2.5f);
    // Sleep snores at the start of each turn, here at 0, 1 and 2 seconds.
    EXPECT_EQ(heard, "zzz");
    body.SetActive(false);
    body.SetActive(true);
    stage.Frames(2);
    // The bool is not set again, so a reset must clear it too, or Idle would lead straight back to
    // Sleep.
    EXPECT_EQ(animator->IsIn("Sleep"), keep);
    EXPECT_EQ(head.ActiveSelf(), !keep);
  }
}

}  // namespace
}  // namespace boats
