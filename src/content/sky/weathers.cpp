/*
 * Makes stretches of weather, each a row of nine clouds that rain, snow or shed petals or stars,
 * and tells a generator where on the road and after which ports they may appear. A Weather record
 * holds what differs between them; MakeWeather turns it into objects and lets the record's own
 * function add sounds and extras. Two areas drive it all: a wide one starts and stops the falling,
 * and a narrower one darkens the clouds and tints the sky. The records must outlive the templates,
 * which keep references to them.
 */
#include "content/sky/weathers.h"

#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/sky/night_sky.h"
#include "content/sky/palettes.h"
#include "content/sky/sky_areas.h"
#include "content/sound/sounds.h"
#include "content/world/port_set.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"
#include "ride/sky/weather.h"
#include "shell/behaviours/effects.h"
#include "shell/camera/object_view.h"
#include "shell/sound/particle_sounds.h"
#include "shell/sound/zone_sounds.h"

namespace boats {
namespace {

constexpr int kClouds = 9;
constexpr float kCloudSpacing = 7;
constexpr float kHalfLength = kClouds * kCloudSpacing / 2;
constexpr float kStartMargin = 24;  // It starts and stops falling out of sight.
constexpr float kCloudY = 4.8f;
constexpr float kFallY = kCloudY - 0.6f;
constexpr int kCloudOrder = Order::kClouds + 3;
constexpr float kDownpourSeconds = 1.5f;

// What falls from one cloud.
struct Fall {
  std::vector<std::string_view> pictures;
  float rate;
  float speed;
  ParticleRange size;
  float sway = 0;  // What sways also tumbles; the rest points the way it falls.
};

struct Weather {
  std::string name;
  Fall fall;
  Color cloud;
  Color shade;  // Comes over the clouds as the boat arrives.
  std::optional<SkyColorGradientPalete> sky;
  void (*addTrimmings)(Object root, Handle<OnBoatDetected> surroundings);
};

Handle<ParticleSystem> AddWide(Object parent, std::string_view picture, float y, float width, float rate) {
  const auto system = AddParticles(parent, picture, {0, y}, Order::kWeather);
  system->night = NightTint::Actor;
  system->shape = EmitterShape::Box;
  system->shapeSize = {width, 0};
  system->rateOverTime = rate;
  // Starts with the air already filled, so that the fall has no visible front edge when it is
  // switched on.
  system->prewarm = true;
  return system;
}

Handle<ParticleSystem> AddFall(Object parent, const Fall& fall, float width) {
  const auto system = AddWide(parent, "", kFallY, width, fall.rate);
  for (const std::string_view picture : fall.pictures) system->sprites.push_back(Sprite::Find(picture));
  system->direction = -94;
  // Swaying things fan out and spin, while the others fall in parallel and are turned along their
  // path.
  system->spread = fall.sway > 0 ? 24 : 0;
  system->startSpeed = fall.speed;
  // Time to fall from the cloud to the water, so that things vanish at about the surface: rain
  // covers 5.7 at a speed of 8 in some 0.71 seconds. The speed must not be 0.
  const float seconds = (kFallY - World::kWaterLevel) / fall.speed;
  system->startLifetime = {0.95f * seconds, 1.05f * seconds};
  system->startSize = fall.size;
  system->sway = fall.sway;
  system->alignToVelocity = fall.sway == 0;
  if (fall.sway > 0) system->spin = {-70, 70};
  system->fadeIn = 0.1f;
  system->fadeOut = 0.06f;
  return system;
}

void FallWhileNear(Handle<ParticleSystem> system, Handle<OnBoatDetected> surroundings) {
  const auto mode = system->object.Add<SwitchWeatherMode>();
  surroundings->_onBoatEnter.Add(mode, &SwitchWeatherMode::SetActiveParticle, true);
  surroundings->_onBoatExit.Add(mode, &SwitchWeatherMode::SetActiveParticle, false);
}

// A touch squeezes a downpour out of it.
void AddCloud(Object place, const Weather& weather, Handle<OnBoatDetected> under, Handle<OnBoatDetected> surroundings) {
  const auto fall = AddFall(place, weather.fall, kCloudSpacing);
  FallWhileNear(fall, surroundings);
  const auto downpour = fall->object.Add<ParticleSystemEmission>();
  // For rain this means 152 drops a second instead of 38, each as large as the largest ordinary
  // one, at unchanged speed.
  downpour->_toEmission = 4 * weather.fall.rate;
  downpour->_toSpeed = weather.fall.speed;
  downpour->_toSize = weather.fall.size.max;

  const Object cloud = MakeRig(place, "weather/cloud", kCloudOrder);
  cloud.SetLocalPosition(Vec3(0, kCloudY + Random::Range(-0.25f, 0.2f), 10));
  // Half of the clouds are mirrored, so that the single drawing does not repeat too plainly.
  cloud.SetLocalScale(Vec2(Random::Chance(0.5f) ? 1 : -1, 1) * Random::Range(0.85f, 1.05f));
  cloud.Part("body").Get<SpriteRenderer>()->color = weather.cloud;
  MakePlayful(cloud, Rect::Around({0, 0}, {4.4f, 2.2f}), "hero/giggle", Loop(4, {{"", Property::Y, Sine(0.1f, 4)}}));
  cloud.Add<ObjectView>()->disableAnimator = true;
  // Relies on the button that MakePlayful has put on the cloud.
  cloud.Get<Button>()->onPress.Add(downpour, &ParticleSystemEmission::SetFor, kDownpourSeconds);

  const Object shade = cloud.Part("shade");
  // Starts out clear; the boat's arrival under the clouds fades it in.
  shade.Get<SpriteRenderer>()->color = weather.shade.WithAlpha(0);
  const auto darkening = shade.Add<FadeInOnEnable>();
  under->_onBoatEnter.Add(darkening, &FadeInOnEnable::EnableDarkCloud);
  under->_onBoatExit.Add(darkening, &FadeInOnEnable::DisableDarkCloud);

  // Halfway to the next cloud, filling the gap from behind in a colour 70 percent of the way to
  // the shade. After the last cloud it stands at the very end of the row.
  const Vec2 between{kCloudSpacing / 2, kCloudY + Random::Range(-0.1f, 0.6f)};
  const Object neighbour =
      AddSprite(place, Random::Chance(0.5f) ? "sky/cloud-a" : "sky/cloud-b", between, kCloudOrder - 1);
  neighbour.Get<SpriteRenderer>()->color = Lerp(weather.cloud, weather.shade, 0.7f);
}

Handle<AudioSource> AddAmbience(Object root, std::string_view clip) {
  const auto zone = AddSkyArea(root, "Ambience", -kHalfLength, kHalfLength).Add<OnTriggerSoundController>();
  // The loop starts at volume 0 and is left to the zone's controller.
  zone->_source = AddLoop(zone->object, clip, 0);
  zone->_duration = 2;
  return zone->_source;
}

// The few among all that fall which are heard, while the boat is under the clouds.
Object AddSoundingFall(Object root, const Fall& fall, Handle<OnBoatDetected> surroundings) {
  // Falls over the whole row at a low rate of its own. Rain has 3 such drops a second beside 342
  // from the nine clouds, few enough for each to be heard.
  const auto system = AddFall(root, fall, 2 * kHalfLength);
  FallWhileNear(system, surroundings);
  // Centred on the height where the fall starts, 4.2, so it spans -2.8 to 11.2 and includes the
  // water's surface.
  AddBoxTrigger(system->object, {2 * kHalfLength, 14});
  return system->object;
}

void TrimRain(Object root, Handle<OnBoatDetected> surroundings) {
  AddAmbience(root, "sky/rain");
  const Object drops = AddSoundingFall(root, {{"weather/raindrop"}, 3, 7, 0.6f}, surroundings);
  AddSound(drops, "sky/patter");
  drops.Add<ParticlesOnCollisionSound>();

  // Rings on the water that stay put and grow; 60 a second living 0.35 seconds make about 21 at a
  // time. They are not tied to single drops.
  const auto plips = AddWide(root, "weather/plip", World::kWaterLevel + 0.2f, 2 * kHalfLength, 60);
  plips->startSpeed = 0;
  plips->startLifetime = 0.35f;
  plips->startSize = {0.4f, 0.6f};
  plips->sizeOverLife = {{0, 0.4f}, {1, 1}};
  FallWhileNear(plips, surroundings);
  // Stands 7 beyond the end of the clouds, behind the far land.
  AddSprite(root, "weather/rainbow", {kHalfLength + 7, World::kWaterLevel}, Order::kFarLand - 2);
}

// The wind sings highest in the middle.
void TrimWithWind(Object root, Handle<OnBoatDetected>) {
  const auto pitch = root.Add<AddPitchOverDistance>();
  pitch->source = AddAmbience(root, "sky/breeze");
  pitch->maxSoundPosition = root;
  pitch->startPitch = 0.8f;
  pitch->maxPitch = 1.25f;
  pitch->pitchMultiplier = 20;
}

void TrimStardust(Object root, Handle<OnBoatDetected> surroundings) {
  const Object stars = AddSoundingFall(root, {{"kit/star"}, 0.9f, 1.8f, 0.8f, 0.3f}, surroundings);
  stars.Add<AudioSource>();
  const auto chimes = stars.Add<ParticlesSoundOnBirthDeath>();
  // A star chimes as it appears and patters as it ends, and its lifetime puts that end at the
  // water.
  chimes->_birthSoundClips = StarChimes();
  chimes->_volumeBirth = 0.35f;
  chimes->_deathSoundClips = {AudioClip::Find("sky/patter")};
}

const Fall kRaindrops{{"weather/raindrop"}, 38, 8, {0.3f, 0.46f}};
// The snowball is listed twice to take two of the three places among the sprites.
const Fall kFlakes{{"kit/snowflake", "weather/snowball", "weather/snowball"}, 8, 1.6f, {0.16f, 0.44f}, 0.25f};
const Fall kPetals{{"weather/blossom", "weather/petal", "weather/petal"}, 4, 1.5f, {0.28f, 0.5f}, 0.5f};
const Fall kStars{{"kit/star", "sky/star", "sky/star"}, 3, 1.5f, {0.22f, 0.44f}, 0.3f};

// Copies its Fall while the program starts, so the falls have to be defined above the weathers in
// this same source.
const Weather kRain{"Rain", kRaindrops, Color::Hex(0xEEF2FF), Color::Hex(0x8E9BDB), Palettes::kRain, TrimRain};
const Weather kSnow{"Snow", kFlakes, Color::White(), Color::Hex(0xC9E2FF), Palettes::kSnow, TrimWithWind};
const Weather kBlossom{"Blossom",          kPetals,     Color::Hex(0xFFF0F4), Color::Hex(0xFFB3CB),
                       Palettes::kBlossom, TrimWithWind};
// Has no sky of its own, and neither has the stardust: both may lie over the northern lights,
// whose tint they would otherwise compete with.
const Weather kNightSnow{"NightSnow", kFlakes, Color::White(), Color::Hex(0xE2ECFF), {}, TrimWithWind};
const Weather kStardust{"Stardust", kStars, Color::White(), Color::Hex(0xEBCFFF), {}, TrimStardust};

Object MakeWeather(const Weather& weather) {
  const Object root = Object::Create(weather.name);
  const float reach = kHalfLength + kStartMargin;
  // Reaches 55.5 to either side of the middle, 24 more than the clouds do.
  const auto surroundings = AddSkyArea(root, "Surroundings", -reach, reach).Add<OnBoatDetected>();
  // Shifted 4 to the left, from -35.5 to 27.5, so that for a boat sailing right the clouds darken
  // shortly before the first one and clear again before the last one ends.
  const auto under = AddSkyArea(root, "Under", -kHalfLength - 4, kHalfLength - 4).Add<OnBoatDetected>();
  if (weather.sky) AddTint(under->object, *weather.sky)->_transition = 2;
  for (int i = 0; i < kClouds; ++i) {
    // Centres the row on the root: the first cloud is at -28, the fifth at 0 and the last at 28.
    AddCloud(root.AddChild("Cloud", {(i + 0.5f) * kCloudSpacing - kHalfLength, 0}), weather, under, surroundings);
  }
  weather.addTrimmings(root, surroundings);
  return root;
}

Template TemplateOf(const Weather& weather) {
  // Keeps a reference, so it may only be given a weather that lasts as long as the template, such
  // as the constants above.
  return {weather.name, [&weather] { return MakeWeather(weather); }};
}

// Where a weather's middle may lie. Those that tint the sky stay clear of each other and of the sky's own zones.
constexpr Vec2 kForenoon{245, 275};
// A tint reaches from 35.5 before the middle to 27.5 after it. The three daytime stretches can
// therefore colour 209.5 to 302.5, 324.5 to 402.5 and 424.5 to 507.5, which leaves 22 between them
// and ends before the sunset at 530. Check these sums before moving a stretch or changing the
// clouds' number or spacing.
constexpr Vec2 kNoon{360, 375};
constexpr Vec2 kAfternoon{460, 480};
constexpr Vec2 kLateNight{730, 860};

struct Forecast {
  const Weather& weather;
  Vec2 stretch;
  Ports ports;  // Every other road from one of them has it.
};

using enum PortNameEnum;
// Within a stretch each of the five ports is named exactly once, so a road gets at most one
// weather there. Naming a port in two rows of one stretch would allow two weathers to overlap.
const Forecast kForecasts[] = {
    {kRain, kForenoon, {PortDino, PortPirate, PortSeaport, PortWizard}},
    {kSnow, kForenoon, {PortNorway}},
    {kSnow, kNoon, {PortNorway, PortWizard}},
    {kBlossom, kNoon, {PortDino, PortPirate, PortSeaport}},
    {kRain, kAfternoon, {PortDino, PortPirate, PortSeaport}},
    {kSnow, kAfternoon, {PortNorway}},
    {kBlossom, kAfternoon, {PortWizard}},
    {kNightSnow, kLateNight, {PortNorway, PortSeaport}},
    {kStardust, kLateNight, {PortDino, PortPirate, PortWizard}},
};

}  // namespace

// One template for each weather, without regard to stretch or port.
std::vector<Template> WeatherTemplates() {
  return {TemplateOf(kRain), TemplateOf(kSnow), TemplateOf(kBlossom), TemplateOf(kNightSnow), TemplateOf(kStardust)};
}

void AddWeather(Object parent) {
  const auto generator = parent.AddChild("Weather").Add<WeatherGenerator>();
  for (const Forecast& forecast : kForecasts) {
    WeatherObject entry{TemplateOf(forecast.weather), forecast.stretch};
    // The port's enum value is the index into the array; ports that are not named keep the entry's
    // default.
    for (const PortNameEnum port : forecast.ports) entry._canGenerateOnPort[static_cast<int>(port)].state = true;
    generator->_weatherObjects.push_back(std::move(entry));
  }
}

}  // namespace boats
