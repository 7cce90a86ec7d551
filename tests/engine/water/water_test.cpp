/*
 * Simulates water with its swell turned off, so that only waves and bodies move the surface, and
 * checks its height and how toys come to rest. The rest level is the water object's own y of -1,
 * from which the expected heights follow.
 */
#include "engine/water/water.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "support/stage.h"

namespace boats {
namespace {

Handle<Water> MakeCalmWater() {
  const auto water = Object::Create("water", {0, -1}).Add<Water>();
  water->swell = 0;
  return water;
}

Handle<Rigidbody> MakeToy(Vec2 position, float mass) {
  const Object toy = Object::Create("toy", position);
  AddCircle(toy, 0.5f);
  const auto body = toy.Add<Rigidbody>();
  body->mass = mass;
  return body;
}

TEST(Water, AWaveSpreadsAndDiesWhereverTheCameraIs) {
  Stage stage;
  const auto water = MakeCalmWater();
  // Past the right edge there is no water, and the height is empty rather than a number.
  EXPECT_FALSE(water->HeightAt(water->right + 1));
  const Object camera = Object::Create("camera", {700, 0}).Add<Camera>()->object;
  stage.Wait(0.1f);

  water->MakeWave(700, 2, 4);
  float crest = -1, crestAside = -1;
  // Samples after each frame, since a crest passes between two waits. The camera drifts meanwhile,
  // which must not disturb the wave.
  stage.afterFrame = [&] {
    camera.Translate({0.03f, 0});
    crest = std::max(crest, *water->HeightAt(700));
    crestAside = std::max(crestAside, *water->HeightAt(697));
  };
  stage.Wait(8);
  // At least 0.3 above rest where the wave was made, and 0.1 three units aside, which shows that
  // it travelled.
  EXPECT_GT(crest, -0.7f);
  EXPECT_GT(crestAside, -0.9f);
  EXPECT_NEAR(*water->HeightAt(700), -1, 0.01f);
}

TEST(Water, LightToysFloatUprightAndHeavyOnesSinkAndFallAsleep) {
  Stage stage;
  const auto water = MakeCalmWater();
  AddBox(Object::Create("floor", {0, -6.5f}), {100, 1});
  water->splashClips = AudioClip::FindAll({"water/splash"});
  int splashes = 0;
  water->onSplashSound.Add(Unowned(), [&] { ++splashes; });
  const auto light = MakeToy({0, 2}, 0.5f), heavy = MakeToy({10, -1.5f}, 2);
  light->object.SetAngle(150);
  stage.Wait(12);

  EXPECT_NEAR(light->Position().y, -1, 0.05f);
  EXPECT_NEAR(light->Rotation(), 0, 2);
  // The floor's top is at -6 and the toy's radius is 0.5. The heavy toy starts below the surface,
  // so it makes no splash.
  EXPECT_NEAR(heavy->Position().y, -5.5f, 0.05f);
  EXPECT_TRUE(heavy->IsSleeping());
  EXPECT_EQ(splashes, 1) << "only the one that fell in";
}

}  // namespace
}  // namespace boats
