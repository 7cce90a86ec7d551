/*
 * Checks that clouds stay around a moving camera and that wind carries them along. The fixture
 * holds a camera and a sky object; a test adds one cloud component to the sky, moves the camera or
 * lets time pass, and reads where the sky's active children stand.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/rig.h"
#include "ride/sky/drifting_clouds.h"
#include "ride/sky/leap_frog_row.h"
#include "ride/sky/pooling_clouds.h"
#include "shell/camera/object_view.h"
#include "support/stage.h"

namespace boats {
namespace {

Object MakeCloud() {
  const Object cloud = AddSprite({}, "sky/cloud-a");
  cloud.Add<ObjectView>()->width = 0;
  return cloud;
}

class Clouds : public testing::Test {
 protected:
  // Moves the camera one unit at a time with two frames after each step, so the clouds see a slow
  // journey and not a jump. The sign gives the direction: -100 makes 100 steps of -1 over 200
  // frames.
  void Travel(float distance) {
    for (int step = 0; step < std::abs(distance); ++step) {
      camera.Translate({Sign(distance), 0});
      stage.Frames(2);
    }
  }

  // Of the active children, from left to right.
  std::vector<float> Places() const {
    std::vector<float> places;
    for (const Object child : sky.Children()) {
      if (child.ActiveSelf()) places.push_back(child.Position().x);
    }
    std::ranges::sort(places);
    return places;
  }

  Stage stage;
  const Object camera = Object::Create("Main Camera").Add<Camera>()->object;
  const Object sky = Object::Create("Sky");
};

// The row has a pitch of 50 and keeps three clouds around the viewer: at 101 they stand at 50, 100
// and 150. The last move jumps 521 units at once, to -420, so the row must cross many pitches in a
// single update.
TEST_F(Clouds, ARowKeepsUpWithAViewerThatCreepsJumpsOrTurnsBack) {
  sky.Add<PoolingSew>()->_prefabs = {{"Cloud", MakeCloud}};
  stage.Frames();
  Travel(51);
  EXPECT_EQ(Places(), (std::vector<float>{0, 50, 100}));
  Travel(50);
  EXPECT_EQ(Places(), (std::vector<float>{50, 100, 150}));
  SetPositionX(camera, -420);
  stage.Frames();
  EXPECT_EQ(Places(), (std::vector<float>{-450, -400, -350}));
}

TEST_F(Clouds, APoolRefillsAheadOfTheViewerOnlyWhileItIsActive) {
  Handle<PoolingClouds> pool;
  {
    const BuildScope scope;
    pool = sky.Add<PoolingClouds>();
    pool->_prefab = {"Cloud", MakeCloud};
    pool->intervalMinMax = {9, 10};
  }
  Travel(-100);
  EXPECT_LT(Places().front(), -100);

  const auto before = Places();
  // With both flags false the clouds stay exactly as they were; with the second one true they are
  // gone after about two seconds, and travelling brings no new ones.
  pool->Active(false, false);
  stage.Wait(3);
  EXPECT_EQ(Places(), before);
  pool->Active(false, true);
  stage.Wait(2.1f);
  Travel(20);
  EXPECT_TRUE(Places().empty());

  pool->Active(true, true);
  // The camera has gone to -100, back to -80, and now reaches 20, so a cloud beyond 20 was placed
  // ahead of it.
  Travel(100);
  EXPECT_GT(Places().back(), 20);
  EXPECT_EQ(sky.GetInChildren<SpriteRenderer>()->color.a, 0.5f);
}

TEST_F(Clouds, TheWindTakesThemRoundAndRound) {
  const auto wind = sky.Add<CloudsGenerator>();
  wind->cloudsPool = {sky.AddChild("Blown").Add<Cloud>()};
  wind->cloudsSpawnRangeX = 10;
  wind->initializeOnStart = true;
  // This cloud has no parent, so Places() does not see it and its position is read directly, 110
  // seconds after the start.
  const Object scrolling = Object::Create("Scrolling", {5, 2}).Add<ScrollingCloud>()->object;
  stage.Wait(4);
  EXPECT_NEAR(Places().front(), 4, 0.2f);
  stage.Wait(36 + 60 + 10);
  EXPECT_NEAR(scrolling.Position().x, 10, 0.1f);
}

}  // namespace
}  // namespace boats
