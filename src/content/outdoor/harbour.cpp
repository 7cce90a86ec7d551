/*
 * Builds the fixed backdrop of the outdoor scene: a still camera, a gradient sky, a sun, drifting
 * clouds, five waves from the horizon to the front, and ripples on them. Depth comes from pairing
 * a lower level with a higher sorting order, so that garages, buoys and boats can be slotted
 * between the waves. AddHarbour returns handles to the sky and to the two waves that buoys and
 * boats ride on, and the scene builder passes these on.
 */
#include "content/outdoor/harbour.h"

#include "content/menus/menu_backdrop.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/ride/world_layout.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/rig.h"
#include "engine/water/water_renderer.h"
#include "shell/behaviours/motion.h"
#include "shell/startup/device_fit.h"

namespace boats {
namespace {

// The sky's width, the spread of clouds and ripples and the edge where they wrap all derive from
// this, so they stay in step.
constexpr float kHalfWidth = 32;  // Enough for the widest screens.
constexpr float kHorizon = -0.55f;
// Also decides in AddRipples which ripples belong to the front wave.
constexpr float kBoatWaterLevel = -6.4f;

// The sea is a row of waves, one before the other, as on a stage.
struct Wave {
  float level;
  float swell;
  int order;
  std::vector<std::pair<float, Color>> shades;  // By depth.
  float foam;                                   // Its opacity.
};

// Each band is a child with its own renderer on the same Water, so the body and the foam of a wave
// share one surface.
void AddBand(Handle<Water> water, const std::vector<std::pair<float, Color>>& shades, int order) {
  const auto band = water->object.AddChild("Band").Add<WaterRenderer>();
  band->water = water;
  band->sortingOrder = order;
  for (const auto& [depth, color] : shades) band->stops.push_back({depth, color, color});
}

Handle<Water> AddWave(const Wave& wave) {
  const auto water = Object::Create("Wave", {0, wave.level}).Add<Water>();
  water->carriesBodies = false;
  water->swell = wave.swell;
  // Derived from the level, so waves at different heights get different shifts: -1.5 gives -2.55
  // and -6.4 gives -10.88.
  water->swellShift = wave.level * 1.7f;
  AddBand(water, wave.shades, wave.order);
  const Color foam = Color::Hex(0xF2FFFD, wave.foam);
  // A thin strip from 0.05 above the surface to 0.05 below it. With an opacity of 0, as on the
  // back wave, no second band is made.
  if (wave.foam > 0) AddBand(water, {{-0.05f, foam}, {0.05f, foam}}, wave.order);
  return water;
}

// Runs from back to front: the level falls from -0.55 to -6.4 while the order rises. Changing one
// without the other breaks the overlap.
void AddSea(Harbour& harbour) {
  using namespace OutdoorOrder;
  constexpr auto hex = [](uint32_t rgb, float alpha = 1) { return Color::Hex(rgb, alpha); };
  AddWave({kHorizon, 0.3f, Order::kBackWater, {{0, hex(0x8DE6E8)}, {1.9f, hex(0x5CD6E2)}}, 0});
  // Half clear at the surface and solid from a depth of 0.45, so whatever sorts behind it, such as
  // a garage's foot, shows through just below the waterline.
  harbour.buoyWater = AddWave({kGarageWaterLevel,
                               0.6f,
                               kShoreWater,
                               {{0, hex(0x4AD2E0, 0.55f)}, {0.45f, hex(0x4AD2E0)}, {1.8f, hex(0x3ECDDE)}},
                               1});
  AddWave({-2.9f, 0.9f, kOpenWater, {{0, hex(0x30C2DC)}, {2, hex(0x2CBBDB)}}, 0.35f});
  AddWave({-4.5f, 1.1f, kOpenWater + 1, {{0, hex(0x25AFDA)}, {3.2f, hex(0x1FA0D6)}}, 0.3f});
  // Sorts at 11, before the boats at 10, so the clear top of this wave lets the lower part of a
  // boat show through. The last shade lies at 30, deeper than the view's height of 16.
  harbour.boatWater =
      AddWave({kBoatWaterLevel,
               1.1f,
               kFrontWater,
               {{0, hex(0x1F98D6, 0.5f)}, {0.9f, hex(0x1F88CF)}, {2.5f, hex(0x1F78C8)}, {30, hex(0x1F62B8)}},
               1});
}

Handle<SkyView> AddSky() {
  // 16 / 2 + 1 = 9. With its middle at 3.5 the sky spans -1 to 8, so it dips below the horizon at
  // -0.55 and leaves no gap above the back wave.
  constexpr float kHeight = kOutdoorViewHeight / 2 + 1;
  const Object object = AddGradient({}, Material::Create("Gradient"), {2 * kHalfWidth, kHeight}, Order::kSky);
  object.SetPosition(Vec2(0, kHeight / 2 - 1));
  const auto sky = object.Add<SkyView>();
  sky->sprite = object.Get<SpriteRenderer>();
  return sky;
}

// On a 4:3 screen it has to fit between the home button and the roof.
void AddSun() {
  const Object suns = Object::Create("Suns");
  const Object wide = suns.AddChild("WideSun", {-8.2f, 5.7f});
  const Object narrow = suns.AddChild("NarrowSun", {-6.1f, 6.5f});
  wide.SetLocalScale(0.85f);
  narrow.SetLocalScale(0.65f);
  for (const Object place : {wide, narrow}) AddMenuSun(place);
  suns.Add<AspectDependedObjects>()->targetApects = {{AspectRatio::AspectOthers, {wide}},
                                                     {AspectRatio::Aspect_4by3, {narrow}}};
}

// Movement and wrapping go together: without the wrap, the fixed number of clouds and ripples
// would drift away for good.
void Drift(Object object, float speed) {
  object.Add<InfinityMoving>()->xSpeed = speed;
  object.Add<WrapAround>()->halfWidth = kHalfWidth;
}

void AddClouds() {
  constexpr int kCount = 10;
  constexpr const char* kPictures[] = {"sky/cloud-a", "sky/cloud-b", "sky/cloud-c"};
  constexpr float kHeights[] = {3.4f, 6.4f, 4.1f, 5.8f};
  for (int i = 0; i < kCount; ++i) {
    // Ten slots of 6.4 units, from -30.08 to 27.52. Four heights and three pictures repeat
    // together after 12, so no two of the ten clouds share both.
    const Vec2 place{Lerp(-kHalfWidth, kHalfWidth, (i + 0.3f) / kCount), kHeights[i % 4]};
    const Object cloud = AddSprite({}, kPictures[i % 3], place, Order::kClouds);
    cloud.SetLocalScale(0.75f + 0.12f * (i % 4));
    // The larger a cloud, the faster it drifts left, from 0.16 at scale 0.75 to 0.28 at 1.11,
    // which makes it seem nearer.
    Drift(cloud, -0.16f - 0.04f * (i % 4));
  }
}

void AddRipples() {
  constexpr int kCount = 22;
  constexpr float kHeights[] = {-2.2f, -5.3f, -3.7f, -7.45f};
  for (int i = 0; i < kCount; ++i) {
    const float y = kHeights[i % 4];
    const Object place = Object::Create("Ripple", {Lerp(-kHalfWidth, kHalfWidth, (i + 0.5f) / kCount), y});
    // Lower ripples are nearer, so they're larger and faster: at -2.2 the scale is about 0.7 and
    // the speed -0.11, at -7.45 about 1.17 and -0.37.
    place.SetLocalScale(0.5f - 0.09f * y);
    Drift(place, 0.05f * y);
    // The row at -7.45 lies on the front wave, which would cover it at the ripples' usual order.
    // The other rows stay behind the boats.
    const int order = y < kBoatWaterLevel ? OutdoorOrder::kFrontWater : OutdoorOrder::kRipples;
    AddLoopingClip(AddSprite(place, "outdoor/ripple", {}, order),
                   Loop(4, {{"", Property::Alpha, Sine(0.3f, 4, 0.7f)}, {"", Property::ScaleX, Sine(0.12f, 4, 1)}}));
  }
}

}  // namespace

Harbour AddHarbour() {
  AddStillCamera({kOutdoorViewHeight * 4 / 3, kOutdoorViewHeight}, Camera::kSkyBlue);
  Harbour harbour{.sky = AddSky()};
  AddSun();
  AddClouds();
  // Fills in buoyWater and boatWater, so it has to run before the harbour is returned.
  AddSea(harbour);
  AddRipples();
  return harbour;
}

}  // namespace boats
