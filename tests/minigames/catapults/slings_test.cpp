/*
 * Sends a boat past a catapult and a palm sling on an open sea and judges each throw by the boat's
 * speed and place afterwards. A test places one prop, brings the boat to it by touch, then counts
 * throws through the sound they play. The parameterised suite runs its bodies once per direction,
 * multiplying offsets and speeds by a sign.
 */
#include <gtest/gtest.h>

#include "content/props/props.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "ride/islands/island.h"
#include "support/open_sea.h"
#include "support/prop_steps.h"

namespace boats {
namespace {

// The exact counts expected below hold only if this tally starts from zero in each test.
int Throws() { return TimesPlayed("props/twang"); }

// What an opening island does to the boat.
void Moor(OpenSea& sea, float x) {
  // The event goes first, so that a prop listening for it can let go before the boat is stopped
  // and put in its new place.
  Island::onOpenAction.Raise();
  sea.boat->StopBoatMove();
  sea.boat->object.SetPosition(Vec2(x, sea.boat->yPosition));
}

class SlingFromSide : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(LeftAndRight, SlingFromSide, testing::Values(1.f, -1.f));

TEST_P(SlingFromSide, TheCatapultBendsAndThrowsTheBoatBackTheWayItCame) {
  OpenSea sea;
  const float way = GetParam();
  // The sign gives 7 or -7, so the catapult stands to the right or to the left of the boat's way.
  const Object catapult = sea.Place(MakeCatapult, 7 * way);
  const auto animator = catapult.GetInChildren<Catapult>()->anim;
  PushCatapult(sea, catapult);
  // An unbent catapult rests at 0.5. Pushed from one side it reads 0.5 + 0.2 = 0.7, from the other
  // 0.5 - 0.2 = 0.3.
  EXPECT_NEAR(animator->GetFloat("Bend"), 0.5f + 0.2f * way, 0.03f);

  sea.Release();
  // For way 1 the speed must be below -15, for way -1 above 15: backwards in both cases.
  EXPECT_LT(sea.boat->rigid->velocity.x * way, -15);
  EXPECT_GT(sea.boat->rigid->velocity.y, 11);
  sea.Wait(3);
  EXPECT_EQ(Throws(), 1);
  EXPECT_FLOAT_EQ(animator->GetFloat("Bend"), 0.5f);
}

TEST(Catapult, LetsAPushedBoatPassAndAFastOne) {
  OpenSea sea;
  const Object catapult = sea.Place(MakeCatapult, 8);
  const auto animator = catapult.GetInChildren<Catapult>()->anim;
  // The check runs throughout both passes. A failed ASSERT leaves only this lambda, so the test
  // itself goes on.
  sea.afterFrame = [&] { ASSERT_FALSE(animator->GetBool("Draw")); };
  sea.Press(kWaterAhead);
  sea.Await("the boat to pass", [&] { return sea.BoatPosition().x > catapult.Position().x + 14; });
  sea.Release();
  sea.Wait(2);
  // On the way back the finger takes hold of the boat itself and flings it to the left edge within
  // 0.2 seconds.
  sea.Press(Spot::InWorld(sea.BoatPosition()));
  sea.MoveTo(Spot::OnScreen({0.02f, 0.5f}), 0.2f);
  sea.Await("the boat to race back", [&] { return sea.BoatPosition().x < catapult.Position().x - 5; });
  EXPECT_EQ(Throws(), 0);
}

TEST(Catapult, DoesNotThrowABoatThatAnIslandMoors) {
  OpenSea sea;
  PushCatapult(sea, sea.Place(MakeCatapult, 7));
  Moor(sea, sea.BoatPosition().x + 15);
  sea.Wait(0.5f);
  EXPECT_EQ(Throws(), 0);
}

TEST_P(SlingFromSide, ThePalmShootsTheBoatAwayFromThePull) {
  OpenSea sea;
  const float way = GetParam();
  const Object palm = sea.Place(MakePalmSling, 7);
  DrawPalmSling(sea, palm, -6 * way);
  // The pull asks for 6 units, but the boat is held about 2.4 from the trunk, on the side it was
  // pulled to.
  EXPECT_NEAR(sea.BoatPosition().x, palm.Position().x - 2.4f * way, 0.6f);
  EXPECT_GE(TimesPlayed("props/stretch"), 1);

  sea.Release();
  sea.Wait(0.25f);
  EXPECT_GT(sea.boat->rigid->velocity.x * way, 18);
  sea.Wait(4);
  EXPECT_NEAR(palm.Part("Top").Position().x, palm.Position().x, 0.2f);
}

TEST(PalmSling, ABoatThatIsNotPulledIsShotOnceAndCanComeAgain) {
  OpenSea sea;
  const Object palm = sea.Place(MakePalmSling, 7);
  LeadBoatTo(sea, palm.Part("Top").Position2D());
  sea.Release();
  sea.Wait(6);
  EXPECT_EQ(Throws(), 1);
  EXPECT_NEAR(sea.BoatPosition().y, sea.boat->yPosition, 0.4f);
  EXPECT_GT(sea.BoatPosition().x, palm.Position().x + 2);
  // Drawing the sling once more is the check that it takes the same boat again.
  DrawPalmSling(sea, palm, 0);
}

TEST(PalmSling, LetsABoatOnTheWaterPassBeneath) {
  OpenSea sea;
  const Object palm = sea.Place(MakePalmSling, 7);
  LeadBoatTo(sea, {palm.Position().x + 7, sea.boat->yPosition});
  sea.Release();
  sea.Wait(2);
  EXPECT_EQ(Throws(), 0);
}

TEST(PalmSling, LetsGoForAnIslandAndAtTheEndOfItsScene) {
  OpenSea sea;
  const Object palm = sea.Place(MakePalmSling, 7);
  const float berth = palm.Position().x - 10;
  DrawPalmSling(sea, palm, -3);
  // The boat is moored while the finger still holds it in the sling, so the later release must not
  // shoot it from its berth.
  Moor(sea, berth);
  sea.Release();
  sea.Wait(2);
  EXPECT_NEAR(sea.BoatPosition().x, berth, 1);

  LeadBoatTo(sea, palm.Part("Top").Position2D());
  // The palm goes while it has the boat. Nothing of it may pull the boat afterwards.
  palm.DestroyNow();
  sea.Release();
  sea.boat->object.SetPosition(Vec2(berth, sea.boat->yPosition));
  sea.Wait(2);
  EXPECT_NEAR(sea.BoatPosition().x, berth, 2);
}

}  // namespace
}  // namespace boats
