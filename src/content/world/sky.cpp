/*
 * Builds the daytime sky as three parallax layers under one parent, and a flat-coloured material
 * for the far land. The gradient, the sun and the clouds each get a layer with its own follow
 * factors. AddSky returns them together in a Sky, so that later code can recolour or move them
 * without searching the scene.
 */
#include "content/world/sky.h"

#include "content/ride/world_layout.h"
#include "content/world/layers.h"
#include "engine/render/rig.h"
#include "ride/scenery/idle_motion.h"
#include "shell/camera/random_generation.h"

namespace boats {
namespace {

// The gradient rises half as fast as the camera, and is tall enough for that from the seabed to the ceiling.
constexpr Rect kGradient{{-32, -5.5f}, {32, 26}};

struct Band {
  const char* property;
  float y;
  Color day;
};

constexpr Band kBands[] = {
    {"_ColorBot", -1.6f, Color::Hex(0xE9FAF0)},
    {"_ColorMidBot", 1.9f, Color::Hex(0x9FDFFA)},
    {"_ColorMidTop", 6.2f, Color::Hex(0x4FB8F5)},
    {"_ColorTop", 17, Color::Hex(0x3B94E8)},
};

constexpr Vec2 kCloudFollow{0.88f, 0.15f};

Object AddSkyGradient(Object parent) {
  Shader shader{.name = "RideSky"};
  for (const Band& band : kBands) {
    // The shader wants each band as a fraction of the gradient's height, so the heights above
    // follow any change of kGradient. The band at 1.9 gives (1.9 + 5.5) / 31.5, about 0.23.
    shader.bands.push_back({band.property, InverseLerp(kGradient.min.y, kGradient.max.y, band.y)});
  }
  const Material material(shader);
  for (const Band& band : kBands) material.SetColor(band.property, band.day);
  const Object gradient =
      AddGradient(AddParallaxLayer(parent, "Sky", {1, 0.5f}), material, kGradient.Size(), Order::kSky);
  gradient.SetLocalPosition(kGradient.Center());
  return gradient;
}

Object AddSun(Object parent) {
  constexpr int kOrder = Order::kClouds + 1;  // Clouds pass so slowly that one would hide its face for a long time.
  const Object sun = AddParallaxLayer(parent, "SunLayer", {1, 0.7f}).AddChild("Sun", {-4.2f, 4.2f});
  SetNightTint(sun, NightTint::None);
  AddSprite(sun, "sky/sun-halo", {}, kOrder);
  AddSprite(sun, "sky/sun-rays", {}, kOrder).Add<IdleMotion>(Idle{.spin = -6});
  AddSprite(sun, "sky/sun", {}, kOrder).Add<IdleMotion>(Idle{.sway = 5, .period = 5});
  return sun;
}

void Drift(Object cloud) { cloud.Add<IdleMotion>(Idle{.bob = 0.1f, .period = 7}); }
// Changes the alpha alone, so the sprite keeps its tint.
void Veil(Object cloud) { cloud.Get<SpriteRenderer>()->color.a = 0.55f; }

Object AddClouds(Object parent) {
  const Object layer = AddParallaxLayer(parent, "Clouds", kCloudFollow);
  const auto addRow = [layer](float y, float spread, Vec2 interval, const std::vector<Template>& clouds) {
    AddRow(layer, kCloudFollow.x, y, interval, clouds)->_verticalOffsetMinMax = spread;
  };
  // The far row: smaller, half see-through, one order behind the near clouds and without their
  // bobbing.
  addRow(2.6f, 2, {6, 10}, Cutouts({"sky/cloud-a", "sky/cloud-b"}, Order::kClouds - 1, {0.4f, 0.55f}, Veil));
  const auto near =
      Cutouts({"sky/cloud-a", "sky/cloud-b", "sky/cloud-a", "sky/cloud-c"}, Order::kClouds, {0.65f, 1.05f}, Drift);
  addRow(3.4f, 1.6f, {7, 10}, near);
  // Two more rows of the near clouds higher up, for when the camera climbs with the boat.
  for (const float y : {9.f, 14.f}) addRow(y, 1.8f, {7, 12}, near);
  return layer;
}

}  // namespace

Sky AddSky(Object parent) {
  const Material farLand = Material::Create();
  farLand.SetColor(Color::Hex(0x86D3CC));
  return {AddSkyGradient(parent), AddSun(parent), AddClouds(parent), farLand};
}

}  // namespace boats
