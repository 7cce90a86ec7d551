/*
 * Checks what each zone does to a boat that is pushed, towed or left idle, and that the boat gets
 * its normal handling back. A test places zones at a distance from the boat's start, drives the
 * boat past them by pressing on the water, and reads speed, height, drag, push and the joint. The
 * plain values are read before any zone is placed, because they are what must be restored. Every
 * case builds a new sea, so no zone's effect carries over into the next one.
 */
#include "content/zones/zones.h"

#include <gtest/gtest.h>

#include "content/zones/zone_parts.h"
#include "ride/boat/boat_float.h"
#include "support/open_sea.h"

namespace boats {
namespace {

// Serves both as the peaks measured on one passage and as the least peaks a zone must produce,
// where 0 asks for nothing.
struct Passage {
  float topSpeed = 0;
  float topHeight = 0;
};

// Holds the water until the boat is well past x, which it must manage.
Passage PushPast(OpenSea& sea, float x) {
  const bool rightwards = x > sea.BoatPosition().x;
  Passage passage;
  sea.Press(rightwards ? kWaterAhead : kWaterAstern);
  // The condition also records the peaks each time it is checked, so they cover the way to x but
  // not the five seconds of settling after it.
  sea.Await(
      "the boat to pass",
      [&] {
        passage.topSpeed = std::max(passage.topSpeed, std::abs(sea.boat->rigid->velocity.x));
        passage.topHeight = std::max(passage.topHeight, sea.BoatPosition().y);
        // One comparison serves both directions: going right it ends when the boat is beyond x,
        // and going left as soon as it no longer is.
        return (sea.BoatPosition().x > x) == rightwards;
      },
      20);
  sea.Release();
  sea.Wait(5);
  return passage;
}

TEST(Zones, EachActsOnAPushedBoatSoundsAndCanBePassedBothWaysLeavingItAsItWas) {
  struct Case {
    Object (*make)();
    const char* clip;
    Passage least;
  };
  const Case cases[] = {{MakeCurrent, "zones/current", {13, 0}},
                        {MakeSpeedStrip, "zones/speed", {16, 0}},
                        {MakeRamp, "zones/ramp", {15, 5}},
                        {MakeWhale, "zones/whale", {0, 2.5f}},
                        {MakeCrater, "zones/bubble_pop", {0, 8}}};
  for (const Case& zone : cases) {
    for (const bool isSubmarine : {false, true}) {
      SCOPED_TRACE(zone.clip);
      OpenSea sea({.isSubmarine = isSubmarine});
      const float drag = sea.boat->rigid->linearDrag, push = BoatFloat::instance->forceFactor;
      // The count carries over from earlier cases, so the check looks for a rise of exactly one.
      const int played = TimesPlayed(zone.clip);
      sea.Place(zone.make, 30);
      const Passage passage = PushPast(sea, OpenSea::kStartX + 55);
      EXPECT_GE(passage.topSpeed, zone.least.topSpeed);
      EXPECT_GE(passage.topHeight, zone.least.topHeight);
      EXPECT_EQ(TimesPlayed(zone.clip), played + 1);

      // The way back passes the zone from its other side. Drag and push are compared exactly, so
      // even a small remainder would fail.
      PushPast(sea, OpenSea::kStartX);
      EXPECT_EQ(sea.boat->rigid->linearDrag, drag);
      EXPECT_EQ(BoatFloat::instance->forceFactor, push);
      EXPECT_TRUE(sea.boat->isTouchable);
      EXPECT_FALSE(sea.boat->joint->Enabled());
    }
  }
}

TEST(Zones, AStripThatComesIntoViewFromInsideAnotherRestoresThePlainPush) {
  OpenSea sea;
  const float push = BoatFloat::instance->forceFactor;
  sea.Place(MakeSpeedStrip, 0);
  sea.Wait(1);
  ASSERT_GT(BoatFloat::instance->forceFactor, push);
  // The second strip appears while the first still raises the push. If it took that raised value
  // for the normal one, the boat would keep it after leaving.
  sea.Place(MakeSpeedStrip, 30);
  PushPast(sea, OpenSea::kStartX + 50);
  EXPECT_EQ(BoatFloat::instance->forceFactor, push);
}

TEST(Zones, ATowedBoatPassesTheRampAndTheSpoutLevel) {
  OpenSea sea;
  const float drag = sea.boat->rigid->linearDrag;
  sea.Place(MakeRamp, 20);
  sea.Place(MakeWhale, 40);
  sea.Press(sea.boat);
  sea.MoveTo(Spot::OnScreen({0.8f, 0.5f}), 0.3f);
  // WaitUntil must run out its five seconds and return false, which means that the boat did not
  // rise above 0 while it was towed over both zones.
  EXPECT_FALSE(sea.WaitUntil([&] { return sea.BoatPosition().y > 0; }, 5));
  EXPECT_GT(sea.BoatPosition().x, OpenSea::kStartX + 50);
  EXPECT_EQ(sea.boat->rigid->linearDrag, drag);
}

// The boat gets no input for six seconds, so the spout alone must bring it to within 1.2 units and
// lift it above 3. A push must then carry it off and let it settle at its usual height.
TEST(Zones, TheSpoutDrawsInAnIdleBoatHoldsItUpAndLetsAPushTakeItOff) {
  OpenSea sea;
  const float x = sea.Place(MakeWhale, 3).Position().x;
  sea.Wait(6);
  EXPECT_NEAR(sea.BoatPosition().x, x, 1.2f);
  EXPECT_GT(sea.BoatPosition().y, 3);
  PushPast(sea, x + 10);
  EXPECT_NEAR(sea.BoatPosition().y, sea.boat->yPosition, 0.3f);
}

TEST(Zones, ABubbleCarriesAnIdleBoatOnceAndDropsIt) {
  OpenSea sea;
  sea.Place(MakeCrater, 1);
  // A captured boat is not touchable, so the flag marks both the capture and the burst.
  sea.Await("the capture", [&] { return !sea.boat->isTouchable; });
  const float caught = Time::Now();
  sea.Await("the burst", [&] { return sea.boat->isTouchable; });
  EXPECT_NEAR(Time::Now() - caught, 3, 0.05f);
  EXPECT_GT(sea.BoatPosition().y, 8);
  // The burst leaves the boat near the crater, so eight quiet seconds show that it is not caught a
  // second time.
  EXPECT_FALSE(sea.WaitUntil([&] { return !sea.boat->isTouchable; }, 8));
}

TEST(Zones, ABubbleThatGoesAwayReleasesTheBoat) {
  // Both ways of losing the zone are tried early and late in the three-second ride, which gives
  // four cases. Object::Destroy is a member function; std::function calls it on the object it is
  // given.
  const std::function<void(Object)> endings[] = {[](Object zone) { zone.SetActive(false); }, &Object::Destroy};
  for (const auto& end : endings) {
    for (const float held : {0.2f, 1.5f}) {
      OpenSea sea;
      const Object crater = sea.Place(MakeCrater, 1);
      sea.Await("the capture", [&] { return !sea.boat->isTouchable; });
      sea.Wait(held);
      end(crater);
      sea.Frames(2);
      EXPECT_TRUE(sea.boat->isTouchable);
      EXPECT_FALSE(sea.boat->joint->Enabled());
      PushPast(sea, OpenSea::kStartX + 10);
    }
  }
}

TEST(Zones, ADetectorHearsOnlyTheLaunchedBoatAndWidensWhileItIsInside) {
  OpenSea sea;
  const Object area = AddArea(Object::Create("Island"), "Zone", Rect::Around({OpenSea::kStartX + 20, 0}, {10, 10}));
  const auto detector = area.Add<OnBoatDetected>();
  detector->_boxSizing = true;
  std::vector<float> widths;
  for (Event<>* event : {&detector->_onBoatEnter, &detector->_onBoatExit}) {
    event->Add(Unowned(), [&] { widths.push_back(area.Get<BoxCollider>()->size.x); });
  }
  // A boat body that is not the launched boat sits inside the area for a second. If the detector
  // heard it, the list of widths would have extra entries.
  const Object stranger = Object::Create("Stranger", area.Position2D());
  AddBoatBody(stranger);
  sea.Wait(1);
  stranger.Destroy();

  PushPast(sea, OpenSea::kStartX + 30);
  PushPast(sea, OpenSea::kStartX + 10);
  // The area spans 15 to 25 units from the start, and the two trips cross it fully each way.
  // Listeners see 11 on entry and 10 on exit, so the box is resized before the events are raised.
  EXPECT_EQ(widths, (std::vector<float>{11, 10, 11, 10}));
}

}  // namespace
}  // namespace boats
