/*
 * Fills the sky with clouds in three parallax layers: banks of near clouds, half transparent
 * single ones behind them, and wisps that show only by day. The two nearer layers are pools that
 * receive a function for making their pieces, while the wisps are made at once and put into their
 * generator's pool. AddClouds stores the layers' handles in the controller and in its daylight,
 * which must therefore be set before the call.
 */
#include "content/sky/clouds.h"

#include "content/ride/world_layout.h"
#include "content/world/layers.h"
#include "engine/render/rig.h"
#include "ride/scenery/idle_motion.h"
#include "ride/sky/daylight.h"
#include "ride/sky/drifting_clouds.h"
#include "ride/sky/leap_frog_row.h"
#include "ride/sky/pooling_clouds.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

constexpr float kBankWidth = 26;
constexpr int kCloudsAcrossBank = 3;
constexpr Vec2 kBankHeights[] = {{3.3f, 5.1f}, {9, 10.8f}, {14, 15.8f}};  // The upper two are for flying boats.

void Drift(Object cloud) { cloud.Add<IdleMotion>(Idle{.bob = 0.1f, .period = 7}); }

Object MakeCloudBank() {
  const auto clouds =
      Cutouts({"sky/cloud-a", "sky/cloud-b", "sky/cloud-a", "sky/cloud-c"}, Order::kClouds, {0.65f, 1.05f}, Drift);
  const Object bank = Object::Create("CloudBank");
  for (const Vec2& heights : kBankHeights) {
    for (int i = 0; i < kCloudsAcrossBank; ++i) {
      // Each cloud keeps to the middle of its own third of the bank: with i = 0 and a random 0.5,
      // x is (0.5 / 3 - 0.5) * 26, about -8.7. Clouds of one height are thus at least 5.2 apart,
      // and the same holds between banks set 26 apart.
      const float x = ((i + Random::Range(0.3f, 0.7f)) / kCloudsAcrossBank - 0.5f) * kBankWidth;
      Instantiate(GetRandomElement(clouds), bank).SetLocalPosition(Vec2(x, Random::Range(heights.x, heights.y)));
    }
  }
  CullChildren(bank, kBankWidth / 2);
  return bank;
}

Object MakeFarCloud() {
  const Object cloud = AddSprite({}, Random::Chance(0.5f) ? "sky/cloud-a" : "sky/cloud-b", {}, Order::kClouds - 1);
  cloud.Get<SpriteRenderer>()->color.a = 0.5f;
  cloud.Add<ObjectView>()->width = 2;
  return cloud;
}

Object AddNearClouds(Object sky) {
  const auto row = AddParallaxLayer(sky, "NearClouds", {0.88f, 0.15f}).AddChild("Row").Add<PoolingSew>();
  row->_prefabs = {{"CloudBank", MakeCloudBank}};
  row->count = 5;
  // The same as the bank's width, so that the even spacing carries on from one bank to the next.
  row->interval = kBankWidth;
  return row->object;
}

Handle<PoolingClouds> AddFarClouds(Object sky) {
  const auto pool = AddParallaxLayer(sky, "FarClouds", {0.9f, 0.15f}).AddChild("Pool", {0, 3.2f}).Add<PoolingClouds>();
  pool->_prefab = {"FarCloud", MakeFarCloud};
  pool->count = 9;
  pool->intervalMinMax = {5, 8};
  pool->verticalOffsetMax = 1.7f;
  pool->randomScaling = {0.4f, 0.58f};
  return pool;
}

void AddWisps(Object sky) {
  constexpr Vec2 kPlaces[] = {{-15, 5.5f}, {-6, 1.7f}, {3, 5.7f}, {10, 2.4f}, {17, 7.5f}};
  const auto wind = AddParallaxLayer(sky, "Wisps", {0.95f, 0.3f}).Add<CloudsGenerator>();
  wind->speed = -0.2f;
  wind->cloudsSpawnRangeX = 22;
  wind->initializeOnStart = true;
  for (const Vec2& place : kPlaces) {
    const Object wisp = AddSprite(wind->object, "sky/wisp", place, Order::kClouds - 2);
    ShowOnlyByDay(wisp);
    wind->cloudsPool.push_back(wisp.Add<Cloud>());
  }
}

}  // namespace

void AddClouds(Object parent, Handle<DayNightController> controller) {
  const Object sky = parent.AddChild("Clouds");
  controller->_daylight->_clouds = sky.Add<Tint>();
  controller->_daylight->_lowClouds = AddNearClouds(sky);
  controller->_clouds = AddFarClouds(sky);
  AddWisps(sky);
}

}  // namespace boats
