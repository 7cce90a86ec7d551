/*
 * Runs tweens on one object in stepped time and checks positions part way and at the end.
 * Callbacks append letters to one string, which shows both their order and which of them never
 * ran.
 */
#include <gmock/gmock.h>

#include "engine/tween/tweens.h"
#include "support/stage.h"

namespace boats {
namespace {

struct TweenTest : testing::Test {
  Stage stage;
  Object thing = Object::Create("thing");
  std::string heard;
  Action Note(char letter) {
    return {Unowned(), [this, letter] { heard += letter; }};
  }
};

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterTheDelayAndSharesItWithOtherAxes) {
  const Tween move = Tweens::MoveX(thing, 10, 1).SetDelay(1).OnComplete(Note('c'));
  Tweens::MoveY(thing, 4, 2).SetEase(Ease::Linear);
  stage.Wait(0.5f);
  SetPositionX(thing, 2);
  stage.Wait(1);
  // The move starts at second 1 from x = 2, not from the 0 at which it was made. Half way through,
  // the default ease has covered three quarters, so x is 2 + 8 * 0.75 = 8. The linear y is 1.5 of
  // 2 seconds along, at 3.
  EXPECT_NEAR(thing.Position().x, 2 + 8 * 0.75f, 1e-3);
  EXPECT_NEAR(thing.Position().y, 3, 1e-3);
  stage.Wait(0.5f);
  EXPECT_EQ(thing.Position2D(), Vec2(10, 4));
  EXPECT_EQ(heard, "c");
  EXPECT_FALSE(move);
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsStepsAndCallbacksInOrder) {
  Sequence(thing)
      .AppendCallback(Note('a'))
      .Append(Tweens::MoveX(thing, 1, 0.5f).OnComplete(Note('b')))
      .Join(Tweens::Scale(thing, 2, 0.25f))
      .AppendInterval(0.25f)
      .Append(Tweens::MoveX(thing, 5, 0.25f).SetEase(Ease::Linear))
      .AppendCallback(Note('c'))
      .SetLoops(2)
      .OnComplete(Note('!'));
  stage.Wait(1.9f);
  // One round lasts 0.5 + 0.25 + 0.25 = 1 second, as the joined scale runs beside the first move.
  // At 1.9 the second round is 0.15 into its last move of 0.25, which is 0.6 of the way from 1 to
  // 5.
  EXPECT_NEAR(thing.Position().x, 1 + 4 * 0.6f, 1e-3);
  stage.Wait(1);
  EXPECT_EQ(heard, "abcabc!");
}

TEST_F(TweenTest, KillingAndDestroyingFromCallbacksEndTweensQuietly) {
  const Object other = Object::Create("other");
  Tweens::MoveX(thing, 1, 1).OnComplete(other, [&] {
    Tweens::Kill(other);
    thing.DestroyNow();
  });
  Tweens::MoveY(thing, 1, 2).OnComplete(Note('x'));
  Tweens::MoveY(other, 1, 1).OnComplete(Note('y'));
  Sequence(Unowned()).Append(Tweens::Scale(thing, 3, 2)).AppendCallback(Note('s'));
  stage.Wait(3);
  // Killed tweens and those of a destroyed target do not report completion. The sequence has no
  // owner, so it outlives its dead step and still reaches its callback.
  EXPECT_EQ(heard, "s");
}

TEST_F(TweenTest, JumpsPathsPunchesAndYoyosEndWhereTheyShould) {
  const std::vector<std::tuple<std::function<Tween()>, Vec2, Vec2>> cases = {
      {[&] {
         return Tweens::Jump(thing, {4, 0, 0}, 3, 1, 1);
       },
       {2, 3},
       {4, 0}},
      {[&] {
         // The path is 1 + 3 = 4 long, so half the time at even speed covers 2: one across and one
         // up.
         return Tweens::Path(thing, {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
       },
       {1, 1},
       {1, 3}},
      {[&] { return Tweens::MoveX(thing, 2, 0.5f).SetLoops(2, LoopType::Yoyo); }, {2, 0}, {0, 0}},
      {[&] {
         return Tweens::PunchPosition(thing, {0, 1}, 1, 3, 0);
       },
       {0, 0},
       {0, 0}},
  };
  for (const auto& [start, middle, end] : cases) {
    thing.SetPosition(Vec2(0));
    start();
    stage.Wait(0.5f);
    EXPECT_LT(Distance(thing.Position2D(), middle), 1e-3);
    stage.Wait(0.5f);
    // Compared exactly, unlike the middle: a tween has to land on its end value without a rounding
    // error.
    EXPECT_EQ(thing.Position2D(), end);
  }
}

}  // namespace
}  // namespace boats
