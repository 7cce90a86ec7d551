/*
 * Puts the whole sky together: a gradient, a sun whose place depends on how far along the road the
 * boat is, and a controller for the times of day. AddSky creates the controller and its daylight
 * first, then lets the clouds, the night sky and the zones hook themselves up to it. Along the
 * road, gates switch the time of day and wider areas lay a tint of their own over the sky.
 */
#include "content/sky/sky.h"

#include "content/ride/world_layout.h"
#include "content/sky/clouds.h"
#include "content/sky/night_sky.h"
#include "content/sky/palettes.h"
#include "content/sky/sky_areas.h"
#include "content/world/layers.h"
#include "engine/render/rig.h"
#include "ride/scenery/idle_motion.h"
#include "ride/sky/daylight.h"
#include "ride/sky/sky_fade.h"

namespace boats {
namespace {

// Along the road.
constexpr float kDayX = 190;
constexpr float kSunsetX = 530;
constexpr float kNightX = 640;
constexpr Vec2 kNorthernLights{770, 860};
constexpr float kGateWidth = 2;

// The gradient rises half as fast as the camera, and is tall enough for that from the seabed to the ceiling.
constexpr Rect kGradient{{-32, -5.5f}, {32, 26}};
constexpr std::pair<const char*, float> kBandHeights[] = {
    {"_ColorBot", -1.6f}, {"_ColorMidBot", 1.9f}, {"_ColorMidTop", 6.2f}, {"_ColorTop", 17}};

void AddSkyGradient(Object parent) {
  Shader shader{.name = "RideSky"};
  for (const auto& [property, y] : kBandHeights) {
    // Turns a height into a share of the gradient, from 0 at its foot to 1 at its top: the band at
    // -1.6 becomes (-1.6 + 5.5) / 31.5, about 0.12.
    shader.bands.push_back({property, InverseLerp(kGradient.min.y, kGradient.max.y, y)});
  }
  const Material material(shader);
  PaintSky(material, Palettes::kMorning);
  const Object gradient =
      AddGradient(AddParallaxLayer(parent, "Sky", {1, 0.5f}), material, kGradient.Size(), Order::kSky);
  gradient.SetLocalPosition(kGradient.Center());
  gradient.Add<SkyFade>()->_skySprite = gradient.Get<SpriteRenderer>();
}

// It rises astern and sets ahead.
void AddSun(Object parent) {
  constexpr int kOrder = Order::kClouds + 1;  // Clouds pass so slowly that one would hide its face for a long time.
  const Object sun = AddParallaxLayer(parent, "SunLayer", {1, 0.7f}).AddChild("Sun");
  SetNightTint(sun, NightTint::None);
  AddSprite(sun, "sky/sun-halo", {}, kOrder);
  AddSprite(sun, "sky/sun-rays", {}, kOrder).Add<IdleMotion>(Idle{.spin = -6});
  AddSprite(sun, "sky/sun", {}, kOrder).Add<IdleMotion>(Idle{.sway = 5, .period = 5});
  // Has to follow the sprites, since it reaches only the children that are already there.
  for (const Object part : sun.Children()) ShowOnlyByDay(part);
  const auto path = sun.Add<SunPath>();
  // The keys are places along the road, not times, so the sun goes back when the boat does. It
  // stands highest at 380 and is down to -2.6 by 680.
  path->_x = {{0, -7.6f}, {kDayX, -4.6f}, {kSunsetX, 3.5f}, {kNightX, 5.6f}};
  path->_y = {{0, 1.6f}, {kDayX, 4}, {380, 4.4f}, {kSunsetX, 3.2f}, {kNightX, -0.3f}, {kNightX + 40, -2.6f}};
}

void AddGate(Object parent, float x, DayConditions before, DayConditions beyond) {
  const auto gate = AddSkyArea(parent, "Gate", x - kGateWidth, x).Add<SkyFadeBoatDetection>();
  // The side from which the boat comes in decides, so the gate works both ways: at 640 a boat from
  // the left brings the night, and one from the right brings back the day.
  gate->leftEnterCondition = beyond;
  gate->rightEnterCondition = before;
}

void AddAurora(Object zone, float length) {
  constexpr float kSpacing = 13;
  // The zone's origin is its middle. For a length of 90 the curtains stand at -32, -19, -6, 7, 20
  // and 33.
  for (float x = kSpacing - length / 2; x < length / 2; x += kSpacing) {
    const Object curtain = AddSprite(zone, "sky/aurora", {x, Random::Range(2.6f, 3.8f)}, Order::kSun - 3);
    curtain.Add<IdleMotion>(Idle{.sway = 2, .breath = 0.1f, .period = 5});
    ShowOnlyAtNight(curtain);
  }
  SetNightTint(zone, NightTint::None);
}

void AddZones(Object parent, Handle<DayNightController> controller) {
  const Object zones = parent.AddChild("SkyZones");
  AddGate(zones, kDayX, DayConditions::Morning, DayConditions::Day);
  AddGate(zones, kNightX, DayConditions::Day, DayConditions::Night);
  // The sunset ends with the gate, so that no blue sky shows between it and the night, in either direction.
  const auto sunset = AddTint(AddSkyArea(zones, "Sunset", kSunsetX, kNightX), Palettes::kSunset);
  // The gate between day and night lies inside the sunset's right end. A boat coming back is
  // therefore already in the sunset when daylight returns, and the tint has to be renewed over the
  // day's colours.
  controller->onDaylight.Add(sunset, &ChangeSkyFade::Renew);
  const auto lights =
      AddTint(AddSkyArea(zones, "NorthernLights", kNorthernLights.x, kNorthernLights.y), Palettes::kNorthernLights);
  controller->onNightfall.Add(lights, &ChangeSkyFade::Renew);
  AddAurora(lights->object, kNorthernLights.y - kNorthernLights.x);
}

}  // namespace

Material AddSky(Object parent) {
  AddSkyGradient(parent);
  AddSun(parent);

  const auto controller = parent.AddChild("DayNight").Add<DayNightController>();
  controller->_morningSkyColors = Palettes::kMorning;
  controller->_daySkyColors = Palettes::kDay;
  controller->_nightSkyColors = Palettes::kNight;
  controller->_transitionTime = 3;
  controller->_farIslandMaterial = Material::Create();
  controller->_farIslandMaterial.SetColor(Palettes::kMorning.farIsland);
  controller->_daylight = controller->object.Add<Daylight>();
  // Finds only the waters that exist by now, which is why the sea has to be made before the sky.
  controller->_daylight->_waters = FindComponents<WaterRenderer>();

  AddClouds(parent, controller);
  AddNightSky(parent, controller);
  AddZones(parent, controller);
  return controller->_farIslandMaterial;
}

}  // namespace boats
