/*
 * Checks the bubbles that trail a boat and the waves that cross two waters, by letting a stage run
 * for set times and then reading positions and object counts. The bubble tests share a swell-free
 * sea that the fixture builds for each test, and start their trails through one helper. The wave
 * test builds its own stage with two waters.
 */
#include <gtest/gtest.h>

#include "content/world/bubbles.h"
#include "engine/water/water.h"
#include "ride/boat/boat_float.h"
#include "ride/sea/pooling_water_bubbles.h"
#include "ride/sea/water_bubble.h"
#include "ride/sea/water_wave.h"
#include "support/stage.h"

namespace boats {
namespace {

class BubblesTest : public testing::Test {
 protected:
  BubblesTest() {
    const BuildScope wired;
    water = Object::Create("Sea").Add<Water>();
    water->swell = 0;
    water->object.Add<BoatFloat>()->water = water;
  }

  Handle<PoolingWaterBubbles> Emitter(float y, bool sleeping) {
    const auto emitter = AddBubbleTrail(Object::Create("Boat"), {0, y});
    emitter->sleeping = sleeping;
    emitter->InitializeBubbles();
    return emitter;
  }

  // Include::Inactive counts bubbles in use together with those waiting in the pool, so it gives
  // the size of the whole pool.
  static std::size_t Count(Include include) { return FindComponents<WaterBubble>(include).size(); }

  Stage stage;
  Handle<Water> water;
};

// Counting inactive bubbles too means that even one made and hidden at once would fail the test.
TEST_F(BubblesTest, NoneComeFromAboveTheWaterOrFromAThingAtRest) {
  Emitter(0.6f, false);
  Emitter(-3, true);
  stage.Wait(1);
  EXPECT_EQ(Count(Include::Inactive), 0u);
}

TEST_F(BubblesTest, TheyRiseToTheSurfaceVanishAndAreUsedAgain) {
  const auto emitter = Emitter(-3, false);
  stage.Wait(0.5f);
  emitter->DisablePooling();
  const std::size_t made = Count(Include::Inactive);
  ASSERT_GT(made, 3u);
  stage.Wait(1);
  for (const auto& bubble : FindComponents<WaterBubble>()) EXPECT_NEAR(bubble->object.Position().y, -0.2f, 0.2f);
  stage.Wait(3.5f);
  EXPECT_EQ(Count(Include::ActiveOnly), 0u);

  // The second run lasts 0.4 seconds against 0.5 for the first, so the bubbles already made must
  // be enough and the total must not change.
  emitter->InitializeBubbles();
  stage.Wait(0.4f);
  EXPECT_GT(Count(Include::ActiveOnly), 0u);
  EXPECT_EQ(Count(Include::Inactive), made);
}

TEST_F(BubblesTest, ThePoolStopsGrowing) {
  Emitter(-3, false)->bubbleSpawnRate = 600;
  stage.Wait(0.3f);
  EXPECT_EQ(Count(Include::Inactive), 1001u);
}

// One wave prefab yields two sources, and the checks rely on the front water's source being found
// first. The samples fall at 2.9, 5.9 and 7.5 seconds: out at about -9.6, back at 0, then out
// again at about -5.
TEST(WaterWave, GlidesRestsAndHasAWeakerTwinOnTheSecondWater) {
  Stage stage;
  const auto front = Object::Create("Front").Add<Water>();
  const auto back = Object::Create("Back").Add<Water>();
  const auto waves = Object::Create("Waves").Add<WavesRandomGeneration>();
  waves->_prefabs = {{"Wave", [] { return Object::Create("Wave").Add<WaterWave>()->object; }}};
  waves->_distance = 1;
  waves->water = front;
  waves->water2 = back;
  stage.Wait(2.9f);

  const auto sources = FindComponents<WaterWave>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(sources[0]->water == front && sources[1]->water == back);
  EXPECT_EQ(sources[1]->velocity, sources[0]->velocity / 2);
  EXPECT_NEAR(sources[0]->object.Position().x, -9.6f, 0.3f);
  stage.Wait(3);
  EXPECT_NEAR(sources[0]->object.Position().x, 0, 0.1f);
  stage.Wait(1.6f);
  EXPECT_NEAR(sources[0]->object.Position().x, -5, 0.4f);
}

}  // namespace
}  // namespace boats
