/*
 * Builds what belongs to the night: star fields, constellations, the moon, fireflies with glowing
 * plankton, shooting stars and crickets. Most of it is made lazily: AddNightSky sets up pools and
 * gives them functions that build one piece each, then hands the pools to the controller.
 * Constellations and the moon share one scheme, in which an animator parameter makes a child
 * figure come and go, and a tap on the picture inside makes it jump and sound. The stars and the
 * fireflies start switched off, while the crickets run from the start at volume 0 and follow the
 * controller's events.
 */
#include "content/sky/night_sky.h"

#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "content/world/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"
#include "ride/sky/constellations.h"
#include "ride/sky/daylight.h"
#include "ride/sky/night_visitors.h"
#include "ride/sky/pooling_stars.h"
#include "shell/camera/object_view.h"
#include "shell/sound/loop_sound.h"
#include "shell/sound/particle_sounds.h"
#include "shell/sound/source_players.h"

namespace boats {
namespace {

using enum Property;

constexpr Rect kStarField{{-12, 0.4f}, {12, 13}};
constexpr Vec2 kStarCells{12, 8};
constexpr float kBrightStarShare = 0.36f;
constexpr float kTwinkleSeconds = 3.2f;
constexpr float kFarBehind = 50;  // A finger reaches the sky only where nothing else stands.
constexpr const char* kFigure = "Figure";

struct Constellation {
  const char* drawing;
  int stars;
};
constexpr Constellation kConstellations[] = {{"constellations/whale", 7},
                                             {"constellations/duck", 7},
                                             {"constellations/fish", 6},
                                             {"constellations/boat", 7},
                                             {"constellations/turtle", 6}};

// Adds the star together with its track in a clip shared by its siblings. The track finds the star
// by name, so the names must differ; the number of tracks so far provides that, giving star0,
// star1 and so on. The caller has to play the clip on `parent` once the last star is in. A random
// phase keeps the stars from pulsing together.
Object AddStar(Object parent, Vec2 place, float size, Clip& twinkle) {
  const Object star = AddSprite(parent, "sky/star", place, Order::kSun);
  star.SetName(fmt::format("star{}", twinkle.tracks.size()));
  star.SetLocalScale(size);
  twinkle.tracks.push_back({star.Name(), Scale, Sine(0.2f, kTwinkleSeconds, 1, 1, Random::Value())});
  return star;
}

// One star somewhere in each cell of a grid, so that there are neither clumps nor holes.
Object MakeStarField(Material light) {
  const Object field = Object::Create("StarField");
  const Object stars = field.AddChild("Stars");
  Clip twinkle = Loop(kTwinkleSeconds, {});
  for (int cell = 0; cell < kStarCells.x * kStarCells.y; ++cell) {
    // Column and row of the cell, counted from the lower left. Cell 14 is column 2 of row 1; with
    // 0.5 for both random shares its star lands at x = -12 + 2.5 / 12 * 24 = -7 and y = 0.4 + 1.5
    // / 8 * 12.6, about 2.76.
    const Vec2 corner(cell % static_cast<int>(kStarCells.x), cell / static_cast<int>(kStarCells.x));
    const Vec2 inCell{Random::Range(0.1f, 0.9f), Random::Range(0.1f, 0.9f)};
    const Vec2 place = kStarField.min + (corner + inCell) / kStarCells * kStarField.Size();
    // The lowest row, nearest the horizon, gets only dots.
    const bool isBright = corner.y > 0 && Random::Chance(kBrightStarShare);
    const Object star = isBright ? AddStar(stars, place, Random::Range(0.55f, 0.9f), twinkle)
                                 : AddSprite(stars, "sky/star-dot", place, Order::kSun);
    if (!isBright) star.SetLocalScale(Random::Range(0.55f, 1.f));
    // Every field shares this one material, so a single change of its colour fades the stars of
    // them all.
    star.Get<SpriteRenderer>()->material = light;
  }
  AddLoopingClip(stars, std::move(twinkle));
  CullChildren(field, kStarField.max.x);
  return field;
}

// Gives `root` a child that rises and fades in while the animator's `parameter` is `whenShown`, and is off otherwise.
Object AddAppearingFigure(Object root, const std::string& parameter, bool whenShown, float rise) {
  // The animator sits on the root and switches only this child off, because it has to keep running
  // to bring the figure back. The clips own the figure's alpha and y, so whatever needs an offset
  // of its own belongs on a child of the figure.
  const Object figure = root.AddChild(kFigure);
  figure.Add<Tint>();
  const auto move = [](float seconds, Vec2 alpha, Vec2 y) {
    return Clip{
        .length = seconds,
        .tracks = {{kFigure, Alpha, {{0, alpha.x}, {seconds, alpha.y}}}, {kFigure, Y, {{0, y.x}, {seconds, y.y}}}}};
  };
  StateMachine machine;
  machine.State("Away", {.tracks = {Shown(kFigure, false)}});
  machine.State("Coming", move(3, {0, 1}, {-rise, 0}));
  machine.State("Going", move(2, {1, 0}, {0, -rise}));
  machine.Go("Away", "Coming").IfEquals(parameter, whenShown).Blend(0);
  machine.Go("Coming", "Going").IfEquals(parameter, !whenShown).Blend(0.5f);
  machine.Go("Going", "Coming").IfEquals(parameter, whenShown).Blend(0.5f);
  // Has no condition, unlike the way back to Coming, which lets a figure return before it is quite
  // gone.
  machine.Go("Going", "Away").Blend(0);
  root.Add<Animator>(std::move(machine));
  return figure;
}

Handle<Button> AnswerTaps(Object object, Vec2 size, Clip idle, Clip answer) {
  AddBoxTrigger(object, size);
  object.Add<AudioSource>();
  const auto button = object.Add<Button>();
  // The jump is wired up before the button is returned, so the sounds that callers add to onPress
  // come on top of it.
  button->onPress.Add(AddIdleAndJump(object, std::move(idle), std::move(answer)), &Animator::SetTrigger, "Jump");
  return button;
}

Object MakeConstellation(const Constellation& design) {
  const Object root = Object::Create("Constellation");
  // The parameter says when to disappear, hence shown while it is false. With a rise of 0 the
  // figure fades in place.
  const Object picture = AddAppearingFigure(root, ConstellationFade::kShouldDisappear, false, 0).AddChild("Picture");
  picture.SetLocalPosition(Vec3(0, Random::Range(-0.2f, 0.15f), kFarBehind));
  picture.SetLocalAngle(Random::Range(-10.f, 10.f));
  AddSprite(picture, design.drawing, {}, Order::kSun - 2);
  const auto line = AddLine(picture.AddChild("Line"), 0.05f, Color::White(), Order::kSun - 1);
  // The points are in the picture's own space, so the line follows its offset and tilt.
  line->useWorldSpace = false;
  Clip twinkle = Loop(kTwinkleSeconds, {});
  for (int i = 1; i <= design.stars; ++i) {
    // The drawing must have points named star1 up to star7, or star6 for the designs with six.
    // They are joined in that order.
    line->points.push_back(ArtPoint(design.drawing, fmt::format("star{}", i)));
    AddStar(picture, line->points.back(), Random::Range(0.5f, 0.7f), twinkle);
  }
  // Repeats the first point to close the outline: seven stars give eight points. It needs at least
  // one star.
  line->points.push_back(line->points.front());

  const auto chimes = picture.Add<PlayRandomAudioClip>();
  chimes->clips = StarChimes();
  AnswerTaps(picture, {3.4f, 2.4f}, std::move(twinkle), Bounce(0.2f))
      ->onPress.Add(chimes, &PlayRandomAudioClip::PlayRandomSound);
  root.Add<ConstellationFade>();
  return root;
}

Object MakeMoon() {
  constexpr float kYawnSeconds = 1.3f;
  const Object root = Object::Create("Moon");
  // The controller is added first because it supplies the name of the parameter that the animator
  // listens to.
  const Object figure = AddAppearingFigure(root, root.Add<MoonController>()->_boolAppear, true, 3.5f);
  const Object moon = MakeRig(figure, "sky/moon", Order::kClouds + 1);
  // One step nearer than the constellations, so that the moon takes the tap where they overlap.
  SetLocalPositionZ(moon, kFarBehind - 1);
  Clip yawn = Bounce(0.15f);
  yawn.length = kYawnSeconds;
  // The sleeping face gives way to the yawning one from 0 to 1.2 seconds and is back for the last
  // 0.1. Both tracks must use the same span, or the moon would show two faces or none.
  yawn.tracks.push_back({"asleep", Active, OffBetween(0, kYawnSeconds - 0.1f)});
  yawn.tracks.push_back({"yawning", Active, OnBetween(0, kYawnSeconds - 0.1f)});
  const auto voice = moon.Add<SoundWithSource>();
  voice->clip = AudioClip::Find("hero/yawn");
  AnswerTaps(moon, {2.4f, 2.4f}, Loop(6, {{"face", Angle, Sine(5, 6)}, {"halo", Scale, Sine(0.04f, 6, 1, 2)}}), yawn)
      ->onPress.Add(voice, &SoundWithSource::PlaySound);
  // Only possible after AnswerTaps, which adds the audio source.
  moon.Get<AudioSource>()->pitch = 0.8f;
  return root;
}

Handle<ParticleSystem> AddGlimmer(Object parent, std::string_view picture, float y, float height, float rate) {
  const auto glimmer = AddParticles(parent, picture, {0, y}, Order::kHeroAshore - 1);
  glimmer->night = NightTint::None;
  glimmer->shape = EmitterShape::Box;
  glimmer->shapeSize = {56, height};
  // The rate times the mean lifetime gives the number in the air: 6 a second for about 4.5 seconds
  // makes some 27 fireflies.
  glimmer->rateOverTime = rate;
  glimmer->startLifetime = {3.5f, 5.5f};
  glimmer->startSpeed = {0.1f, 0.35f};
  glimmer->sway = 0.35f;
  glimmer->swayPeriod = 3;
  glimmer->alphaOverLife = {{0, 0}, {0.15f, 1}, {0.45f, 0.6f}, {0.7f, 1}, {1, 1}};
  return glimmer;
}

Object MakeFireFlies() {
  const auto fireflies = AddGlimmer({}, "sky/firefly", 0, 2.6f, 6);
  fireflies->startSize = {0.6f, 0.95f};
  // The plankton hangs 5.4 below the fireflies. With their parent at 0.8, its band reaches from
  // -6.6 to -2.6, which is under the water's level of -1.5 and just above the floor.
  AddGlimmer(fireflies->object, "sky/plankton", -5.4f, 4, 11)->startSize = {0.25f, 0.5f};
  fireflies->object.Add<FireFliesController>();
  return fireflies->object;
}

void AddShootingStars(Object parent) {
  const auto star = AddParticles(parent, "sky/shooting-star", {4, 6}, Order::kSun);
  star->worldSpace = false;
  star->duration = 13;
  // One star, 6 seconds into a run of 13.
  star->bursts = {{6, 1}};
  star->shape = EmitterShape::Box;
  star->shapeSize = {12, 1};
  // Degrees counted from the right, so it flies to the left and about 17 degrees downwards, give
  // or take the spread.
  star->direction = 197;
  star->spread = 10;
  star->startSpeed = 7;
  star->startLifetime = 1.6f;
  star->startSize = 2.6f;
  star->alignToVelocity = true;
  star->fadeIn = 0.2f;
  const auto sound = star->object.Add<ParticlesSound>();
  sound->audioClip = {AudioClip::Find("jingle/sparkle")};
  sound->volume = 0.55f;
  // Taken from the burst itself, so that the sound stays with the star if the burst is moved.
  sound->startSoundTime = star->bursts.front().time;
}

// Both wake at the first nightfall, round wherever the camera is then.
void AddStars(Object sky, Handle<DayNightController> controller) {
  const auto stars = AddParallaxLayer(sky, "StarLayer", {0.92f, 0.5f}).AddChild("Stars").Add<PoolingStars>();
  stars->_toColor = Color::White().WithAlpha(0);
  // Must exist before the function below captures it. The capture is a copy that still refers to
  // the same material, which starts out fully transparent.
  stars->_changeMaterial = Material::Create();
  stars->_changeMaterial.SetColor(stars->_toColor);
  stars->_prefabs = {{"StarField", [light = stars->_changeMaterial] { return MakeStarField(light); }}};
  stars->count = 5;
  stars->interval = kStarField.Size().x;
  AddSound(stars->object, "sky/nightfall");
  stars->object.SetActive(false);
  controller->_stars = stars;

  const auto control = stars->object.AddChild("Constellations", {0, 4.7f}).Add<ConstellationControl>();
  for (const Constellation& design : kConstellations) {
    // Holds a reference to an entry of kConstellations, which lives as long as the program; a
    // design local to this function would be gone by the time the control asks for a figure.
    control->_constellations.push_back({"Constellation", [&design] { return MakeConstellation(design); }});
  }
  control->_totalAmount = 5;
  control->_distanceCoefficient = 0.26f;
  controller->_constellations = control;
}

void AddCrickets(Object sky, Handle<DayNightController> controller) {
  const auto crickets = sky.AddChild("Crickets").Add<LoopSound>();
  // Starts silent; nightfall brings it to the normal volume and daylight disables it again.
  crickets->_source = AddLoop(crickets->object, "sky/crickets", 0);
  crickets->_normalVolume = 0.35f;
  controller->onNightfall.Add(crickets, &LoopSound::NormalMode);
  controller->onDaylight.Add(crickets, &LoopSound::DisabledMode);
}

}  // namespace

std::vector<AudioClip> StarChimes() {
  return AudioClip::FindAll({"sky/star_a", "sky/star_c", "sky/star_e", "sky/star_g"});
}

void AddNightSky(Object parent, Handle<DayNightController> controller) {
  const Object sky = parent.AddChild("NightSky");
  SetNightTint(sky, NightTint::None);
  AddStars(sky, controller);
  AddCrickets(sky, controller);

  const auto moon = AddParallaxLayer(sky, "MoonLayer", {0.995f, 0.7f}).AddChild("Moon", {0, 4.2f}).Add<PoolingMoon>();
  moon->_prefab = {"Moon", MakeMoon};
  moon->_interval = -4.6f;  // Across the sky from the setting sun.
  controller->_moon = moon;

  const Object near = AddParallaxLayer(sky, "FireFlyLayer", {1, 0}).AddChild("FireFlies", {0, 0.8f});
  // Also keeps the shooting stars off, as they are added below the same object.
  near.SetActive(false);
  controller->_fireFlies = near.Add<PoolingFireFlies>();
  controller->_fireFlies->_prefab = {"FireFlies", MakeFireFlies};
  AddShootingStars(near);
}

}  // namespace boats
