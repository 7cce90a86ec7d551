/*
 * Builds the sunny sea behind a menu, from the sky down to the seabed. AddMenuBackdrop is the way
 * in: it sets up the camera and touch, adds the layers one after another and makes the water last,
 * handing its surface to the caller. The layers are lined up by kWaterLevel and kSandLevel, and
 * sorting orders decide what covers what. Clouds and fish share KeepCrossing, which carries them
 * across the full width in an endless loop.
 */
#include "content/menus/menu_backdrop.h"

#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/ride/sea.h"
#include "content/ride/world_layout.h"
#include "content/widgets/world_touch.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "ride/sky/drifting_clouds.h"
#include "shell/camera/view_fitting.h"

namespace boats {
namespace {

constexpr float kHalfWidth = 28;  // Enough for the widest screens.
constexpr float kWaterLevel = -2;
constexpr float kSandLevel = -5.95f;
constexpr Color kZenith = Color::Hex(0x4FB8F5);
constexpr Color kFarthestHaze = Color::Hex(0xABDFE6);
constexpr Color kFarHaze = Color::Hex(0x86D3CC);

// Holds no height: the function that adds a prop picks it, relative to the water or the sand.
struct Prop {
  const char* picture;
  float x;
  float scale = 1;  // Negative mirrors.
};

// clang-format off
constexpr Prop kFarLand[] = {
    {"distance/hills", -19}, {"distance/hills", -4}, {"distance/hills", 9, -1}, {"distance/hills", 22}};
constexpr Prop kReef[] = {
    {"distance/reef-a", -23}, {"distance/reef-b", -11.5f}, {"distance/reef-c", 0}, {"distance/reef-a", 11.5f},
    {"distance/reef-b", 23}};
constexpr Prop kPlants[] = {
    {"seabed/kelp-teal", -21}, {"seabed/kelp-green", -15.2f, 1.1f}, {"seabed/kelp-green", -11.4f, -1.15f},
    {"seabed/kelp-teal", -8.6f, 0.85f}, {"seabed/sea-grass", -3.9f, 0.9f}, {"seabed/kelp-teal", 4.2f, -0.7f},
    {"seabed/kelp-green", 8.7f, 0.95f}, {"seabed/sea-grass", 12.9f}, {"seabed/kelp-teal", 15.4f, 1.1f},
    {"seabed/kelp-green", 20}};
constexpr Prop kCorals[] = {
    {"seabed/coral-dome", -18}, {"seabed/sponge", -13.3f}, {"seabed/coral-pink", -7}, {"seabed/starfish", -5},
    {"seabed/clam", 5.6f}, {"seabed/sponge", 7.4f, 0.9f}, {"seabed/coral-fan", 11, 0.9f}, {"seabed/anemone", 14}};
// clang-format on

Object AddProp(const Prop& prop, float y, int order) {
  const Object object = AddSprite({}, prop.picture, {prop.x, y}, order);
  // Only x keeps the sign, so -1.15 becomes (-1.15, 1.15): mirrored, but not upside down.
  object.SetLocalScale(Vec2(prop.scale, std::abs(prop.scale)));
  return object;
}

// The distant pictures are white shapes, to be given the colour of their haze.
void AddCutout(const Prop& prop, float y, int order, Color haze) {
  AddProp(prop, y, order).Get<SpriteRenderer>()->color = haze;
}

// From one end of the sea to the other, over and over, starting `share` of the way along.
void KeepCrossing(Object object, float seconds, float share) {
  // The speed is the same before and after the jump back. With 40 seconds and a share of 0.25, the
  // object starts at -14, reaches 28 at 30 s, jumps to -28 within a millisecond and is at -14
  // again at 40 s. The share must lie strictly between 0 and 1: at 0 the jump would fall past the
  // end of the clip, and at 1 the first two keys would both be at time 0.
  const float start = Lerp(-kHalfWidth, kHalfWidth, share);
  const float end = seconds * (1 - share);
  const Curve x = Curve::Linear({{0, start}, {end, kHalfWidth}, {end + 0.001f, -kHalfWidth}, {seconds, start}});
  // A random phase would undo the start that the share asks for.
  AddLoopingClip(object, Loop(seconds, {{"", Property::X, x}}))->randomPhase = false;
}

void AddSky() {
  const Material sky = Material::Create("SkyGradient");
  sky.SetColor("_ColorTop", kZenith);
  sky.SetColor("_ColorMidTop", Color::Hex(0x7FCFF8));
  sky.SetColor("_ColorMidBot", Color::Hex(0xB2E6F8));
  sky.SetColor("_ColorBot", Color::Hex(0xE9FAF0));
  // Centred at y 2.5 and 10 high, it spans -2.5 to 7.5, so its lower edge is hidden half a unit
  // below the water level. The camera is given kZenith too, to match the gradient's top.
  AddGradient({}, sky, {2 * kHalfWidth, 10}, Order::kSky).SetPosition(Vec2(0, kWaterLevel + 4.5f));

  const Object corner = Object::Create("SunPlace");
  corner.Add<ViewAnchor>()->place = {0.1f, 0.84f};
  AddMenuSun(corner);
}

void AddClouds() {
  constexpr int kCount = 9;
  constexpr float kSeconds = 220;
  constexpr const char* kPictures[] = {"sky/cloud-a", "sky/cloud-b", "sky/cloud-c"};
  constexpr float kHeights[] = {2.4f, 5.8f, 3, 4.8f};
  for (int i = 0; i < kCount; ++i) {
    // Pictures repeat every 3 clouds, heights and sizes every 4, so a combination would recur only
    // after 12, more than the 9 made here. The x of 0 is a filler that KeepCrossing replaces.
    const Object cloud = AddProp({kPictures[i % 3], 0, 0.7f + 0.1f * (i % 4)}, kHeights[i % 4], Order::kClouds);
    KeepCrossing(cloud, kSeconds, (i + 0.4f) / kCount);
  }
  AddSprite({}, "sky/wisp", {5, 1.4f}, Order::kClouds - 1).Add<ScrollingCloud>();
}

void AddIslands() {
  for (const Prop& land : kFarLand) AddCutout(land, kWaterLevel + 0.3f, Order::kFarLand, kFarthestHaze);
  for (const Prop& island : {Prop{"menu/island", 10.2f, 0.6f}, Prop{"menu/island", -16.2f, -0.55f}}) {
    AddProp(island, kWaterLevel + 0.1f, Order::kIslands);
    // The foot takes the island's x and signed scale, so a mirrored island gets a mirrored foot.
    AddProp({"distance/foot", island.x, island.scale}, kWaterLevel - 0.2f, Order::kReef);
  }
  for (const Prop& palms : {Prop{"distance/palms", -11, 1.1f}, Prop{"distance/palms", 0.3f, -0.9f}}) {
    AddCutout(palms, kWaterLevel + 0.3f, Order::kFarLand + 1, kFarHaze);
  }
}

void AddSeabed() {
  for (const Prop& reef : kReef) AddProp(reef, kSandLevel + 0.3f, Order::kReef);
  for (const float x : {-13, -2, 7}) AddProp({"distance/rays", x}, kWaterLevel - 0.15f, Order::kReef);
  // Plants are rooted a little below the sand level and drawn one order behind the sand, which
  // hides their lower ends. Corals go one order in front of it.
  for (const Prop& plant : kPlants) {
    AddLoopingClip(AddProp(plant, kSandLevel - 0.2f, Order::kSeabed), Loop(3, {{"", Property::Angle, Sine(5, 3)}}));
  }
  constexpr float kSandWidth = 8;
  for (int i = 0; i * kSandWidth < 2 * kHalfWidth; ++i) {
    AddProp({i % 2 ? "seabed/sand-a" : "seabed/sand-b", i * kSandWidth - kHalfWidth}, kSandLevel, Order::kSeabed + 1);
  }
  // What a tall window shows below the sand.
  AddPlainBox({}, {0, kSandLevel - 11.2f}, {2 * kHalfWidth, 20}, kSandColor, Order::kSeabed + 1);

  for (const Prop& coral : kCorals) {
    MakePlayful(AddProp(coral, kSandLevel - 0.45f, Order::kSeabed + 2), Rect::Around({0, 0.7f}, {2, 2}),
                "water/bubbles", Loop(4, {{"", Property::ScaleY, Sine(0.02f, 4, 1)}}));
  }
}

void AddFish() {
  constexpr int kCount = 6;
  for (int i = 0; i < kCount; ++i) {
    const Object lane = Object::Create("FishLane", {0, kWaterLevel - 1.5f - 0.7f * (i % 3)});
    // Mirroring the lane makes its fish both face and swim the other way, with the same
    // KeepCrossing. Lanes repeat every 3 fish and directions every 2, so each of the three depths
    // (-3.5, -4.2 and -4.9) has one fish going each way.
    lane.SetLocalScale(Vec2(i % 2 ? -1 : 1, 1));
    const Object swimmer = lane.AddChild("Swimmer");
    KeepCrossing(swimmer, 44.f + 5 * i, 0.06f + 0.065f * i);
    const Object fish = MakeRig(swimmer, "menu/fish", Order::kFish);
    fish.SetLocalScale(1 - 0.12f * (i % 3));
    MakePlayful(fish, Rect::Around({0, 0}, {2.4f, 2.4f}), "water/bubble",
                Loop(2, {{"tail", Property::Angle, Sine(14, 2, 0, 3)},
                         {"fin", Property::Angle, Sine(18, 2, 0, 2)},
                         {"", Property::Y, Sine(0.1f, 2)}}),
                0.6f);
  }
}

void AddBubbles() {
  const auto bubbles = AddParticles({}, "particles/bubble", {0, kSandLevel}, Order::kSeabed);
  bubbles->shape = EmitterShape::Box;
  bubbles->shapeSize = {kHalfWidth, 0};
  bubbles->spread = 0;
  bubbles->rateOverTime = 4;
  bubbles->prewarm = true;
  // At 0.7 to 1.05 units a second a bubble climbs about 2.4 to 3.6 units in its life, less than
  // the 3.95 from sand to water, so it ends before the surface.
  bubbles->startLifetime = 3.4f;
  bubbles->startSpeed = {0.7f, 1.05f};
  bubbles->startSize = {0.18f, 0.45f};
  bubbles->sway = 0.12f;
}

}  // namespace

void AddMenuSun(Object parent) {
  const Object sun = parent.AddChild("Sun");
  for (const char* picture : {"sky/sun-halo", "sky/sun-rays", "sky/sun"}) AddSprite(sun, picture, {0, 0}, Order::kSun);
  MakePlayful(sun, Rect::Around({0, 0}, {3, 3}), "jingle/sparkle",
              Loop(5, {{"sun-rays", Property::Angle, Turning(-45, 5)}, {"sun", Property::Angle, Sine(5, 5)}}));
}

Handle<Water> AddMenuBackdrop() {
  AddStillCamera({20.5f, 14}, kZenith);
  AddWorldTouch();
  AddSky();
  AddClouds();
  AddIslands();
  AddSeabed();
  AddFish();
  AddBubbles();
  return MakeWater(kWaterLevel).water;
}

}  // namespace boats
