/*
 * Prepares scenery for the dark: lights placed over kit pictures from a table, a deeper colour for
 * shapes under water, and port parts collected for lighting up. The table's lights show and hide
 * by themselves with the night, whereas a port's parts are only made invisible here and returned
 * as a list for its NightMode to recolour.
 */
#include "content/sky/night_looks.h"

#include "content/parts/clips.h"
#include "engine/animation/animator.h"
#include "engine/render/rig.h"
#include "ride/sky/daylight.h"

namespace boats {
namespace {

constexpr float kDrawnRadius = 0.2f;
constexpr float kSweepSeconds = 12;

struct Lamp {
  std::string_view picture;
  Vec2 place;  // From the picture's anchor.
  float radius;
  bool hasBeam = false;
};

constexpr Lamp kLamps[] = {
    {"kit/lighthouse", {0.09f, 2.76f}, 0.3f, true},
    {"kit/lighthouse", {0.02f, 1.24f}, 0.16f},
    {"kit/hut", {0.42f, 0.38f}, 0.14f},
    {"kit/stilt-hut", {0.34f, 1.73f}, 0.14f},
    {"kit/cabin-red", {0, 1.28f}, 0.12f},
    {"kit/cabin-red", {0.43f, 0.55f}, 0.19f},
    {"kit/cabin-yellow", {0, 1.28f}, 0.12f},
    {"kit/cabin-yellow", {0.43f, 0.55f}, 0.19f},
    {"kit/house-pink", {0, 2.47f}, 0.12f},
    {"kit/house-pink", {-0.33f, 1.5f}, 0.14f},
    {"kit/house-pink", {0.31f, 1.5f}, 0.14f},
    {"kit/house-yellow", {0, 2.47f}, 0.12f},
    {"kit/house-yellow", {-0.33f, 1.5f}, 0.14f},
    {"kit/house-yellow", {0.31f, 1.5f}, 0.14f},
    {"kit/igloo", {0.12f, 0.24f}, 0.21f},
    {"kit/mushroom-house", {0.48f, 0.93f}, 0.16f},
    {"kit/wizard-tower", {0.02f, 2.14f}, 0.17f},
    {"kit/wizard-tower", {-0.1f, 1.52f}, 0.1f},
    {"kit/windmill", {0, 1.36f}, 0.13f},
    {"kit/tent", {0, 2.72f}, 0.13f},
    {"kit/street-lamp", {0.66f, 1.92f}, 0.18f},
    {"kit/buoy", {0, 1.51f}, 0.18f},
    {"fishing/shack", {0.62f, 1.04f}, 0.28f},
};

Object AddLight(Object piece, std::string_view picture, Vec2 place, int order) {
  const Object light = AddSprite(piece, picture, place, order);
  // The lamp keeps its full brightness while the scenery round it takes the night's tint.
  light.Get<SpriteRenderer>()->night = NightTint::None;
  ShowOnlyAtNight(light);
  return light;
}

}  // namespace

void AddLamps(Object piece, std::string_view picture, int order) {
  // Goes through the whole table instead of stopping at the first match, since a picture may have
  // several rows: a lighthouse gets two lamps and a beam. A picture without a row gets nothing.
  for (const Lamp& lamp : kLamps) {
    if (lamp.picture != picture) continue;
    if (lamp.hasBeam) {
      AddLoopingClip(AddLight(piece, "sky/beam", lamp.place, order),
                     Loop(kSweepSeconds, {{"", Property::ScaleX, Sine(1, kSweepSeconds)}}));
    }
    // The lamp is drawn with a radius of 0.2, so a radius of 0.3 asks for a scale of 1.5.
    AddLight(piece, "sky/lamp", lamp.place, order).SetLocalScale(lamp.radius / kDrawnRadius);
  }
}

void DeepenAtNight(Object shape) { shape.Add<NightColor>(Color::White(), Color{0.8f, 0.5f, 0.55f}); }

NightMode::RecolorSprites UnlitLamps(Object port) {
  NightMode::RecolorSprites lamps{.color = Color::White()};
  // Parts that are switched off are searched too. Each match is switched on but left at alpha 0,
  // so that lighting it later takes nothing but a change of colour.
  for (const auto& part : port.GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
    if (part->object.Name() != "night") continue;
    part->object.SetActive(true);
    part->night = NightTint::None;
    part->color.a = 0;
    lamps.sprites.push_back(part);
  }
  return lamps;
}

}  // namespace boats
