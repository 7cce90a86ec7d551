/*
 * Turns tables of creatures into animated swimmers, in two kinds. Those that stay get a family
 * object with a looping patrol; visitors get one journey across a stretch of road that is kept
 * clear for them. Motion is split over two levels: the course moves each member's holder by its
 * name, while strokes, blinks and bounces play on the rig inside. The members must therefore be
 * added before the clip that steers them is built. For visitors, SetOut comes after the journey is
 * complete, since it moves the clip into an animator.
 */
#include "content/life/swimmers.h"

#include "content/life/life_parts.h"
#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/parts/templates.h"
#include "content/ride/world_layout.h"
#include "content/zones/zone_parts.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "ride/sea/swimming_objects.h"
#include "shell/camera/object_view.h"
#include "shell/camera/road_filler.h"

namespace boats {
namespace {

using enum Property;

// How a creature drives itself; StrokeTracks turns each kind into tracks for the parts of its
// drawing.
enum class Stroke { Tail, Paddle, Wings, Pulse, Jet };

// One of a family: where it swims, from the family's middle, and its share of the drawing's size.
struct Member {
  Vec2 place{0};
  float scale = 1;
};

struct Creature {
  std::string name;
  std::string drawing;
  Stroke stroke;
  std::string_view sound;
  // By default one member in the middle at full size. An empty list would make a zone with nobody
  // in it.
  std::vector<Member> family = {{}};
  float range = 1.7f;  // To each side; without any it drifts up and down.
  float swell = 1;     // Its size when tapped.
};

const std::vector<Member> kWithYoung = {{{0, 0.1f}, 0.9f}, {{-1.5f, -0.55f}, 0.48f}, {{-1.7f, 0.6f}, 0.4f}};
const std::vector<Member> kPair = {{{0.6f, 0.15f}, 0.85f}, {{-1, -0.4f}, 0.55f}};

const Creature kSwimmers[] = {
    {"Turtles", "creatures/turtle", Stroke::Paddle, "creatures/gulp", {{{0.7f, 0}, 0.95f}, {{-1.5f, -0.4f}, 0.45f}}},
    {"PinkJellyfish", "creatures/jellyfish-pink", Stroke::Pulse, "creatures/wobble", kPair, 0},
    {"GoldJellyfish", "creatures/jellyfish-gold", Stroke::Pulse, "creatures/wobble", {{{0, 0.2f}, 0.9f}}, 0},
    {"Puffer", "creatures/puffer", Stroke::Tail, "creatures/puff_up", {{{}, 0.85f}}, 1.5f, 1.7f},
    {"Angelfish", "creatures/angelfish", Stroke::Tail, "water/bubbles", kPair},
    {"RainbowFish", "creatures/rainbow-fish", Stroke::Tail, "creatures/gulp", kWithYoung},
    {"RubyFish", "creatures/ruby-fish", Stroke::Tail, "water/bubbles", kPair},
    {"SunnyFish", "menu/fish", Stroke::Tail, "creatures/gulp", kWithYoung},
    {"Ray", "creatures/ray", Stroke::Wings, "toy/slide_up"},
    {"Squid", "creatures/squid", Stroke::Jet, "toy/squeak", {{{}, 0.9f}}},
};

const Creature kDolphins{
    "Dolphins", "creatures/dolphin", Stroke::Tail, "creatures/dolphin", {{{}, 1}, {{-3.4f, 0}, 0.6f}}};
const Creature kNarwhal{"Narwhal", "creatures/narwhal", Stroke::Paddle, "creatures/narwhal"};

constexpr float kDepth = 2.3f;  // Midway between the keels and the sand banks.
constexpr float kFamilyScale = 1.12f;
// The stroke curves are counted in whole beats per loop of this length, so that the last frame
// meets the first.
constexpr float kStrokeLoop = 3;

// From where a visitor comes out of the haze to where it is lost in it again. It keeps to a stretch of open water, so
// that the dolphins leap over no jetty and the narwhal swims through no shoal.
struct Passage {
  // Places along the road, counted from the zone. The dolphins cover their 14 units in 4 s, and
  // the narwhal takes twice as long over the same way.
  float from = 0;
  float to = 0;
  float seconds = 0;
};
constexpr Passage kDolphinPassage{-2, 12, 4};
constexpr Passage kNarwhalPassage{-2, 12, 8};

std::vector<Track> StrokeTracks(Stroke stroke) {
  const auto wave = [](float size, float center, int beats, float phase = 0) {
    return Sine(size, kStrokeLoop, center, beats, phase);
  };
  switch (stroke) {
    case Stroke::Tail:
      return {{"tail", Angle, wave(13, 0, 5)}, {"fin", Angle, wave(20, 0, 6)}, {"body", Angle, wave(3, 0, 2)}};
    case Stroke::Paddle:
      return {{"fin", Angle, wave(26, -8, 2)},
              {"fin-back", Angle, wave(24, -20, 2, 0.15f)},
              {"tail", Angle, wave(12, 0, 2, 0.3f)},
              {"head", Angle, wave(5, 0, 1)},
              {"body", Angle, wave(3, 0, 2, 0.4f)}};
    case Stroke::Wings:
      return {{"wing-front", ScaleY, wave(0.3f, 0.85f, 2)},
              {"wing-back", ScaleY, wave(0.3f, 0.85f, 2)},
              {"tail", Angle, wave(12, 0, 2, 0.3f)},
              {"body", Angle, wave(4, 0, 2, 0.2f)}};
    case Stroke::Pulse:
      // The width and the height swell in opposite directions, so the bell flattens as it widens.
      // The body's rise and the trailing parts follow at other phases.
      return {{"body", ScaleX, wave(0.07f, 1, 2)},
              {"body", ScaleY, wave(-0.07f, 1, 2)},
              {"body", Y, wave(0.15f, 0, 2, 0.3f)},
              {"tail", Angle, wave(9, 0, 2, 0.2f)},
              {"fin", Angle, wave(-9, 0, 2, 0.4f)}};
    case Stroke::Jet:
      return {{"body", X, wave(0.2f, 0, 3, 0.25f)},
              {"tail", ScaleY, wave(0.3f, 1, 3)},
              {"fin", ScaleY, wave(0.4f, 1.1f, 3, 0.1f)}};
  }
  return {};
}

Clip Delight(float swell) {
  Clip clip = Bounce(0.45f);
  // An exact comparison does here, as 1 is the field's default and not a computed value. Such a
  // creature keeps the plain bounce and its shorter clip.
  if (swell == 1) return clip;
  clip.length = 1.3f;
  // For the puffer's 1.7 the size shoots up to 1.84 at 0.25 s, holds 1.7 from 0.4 s to 0.85 s, and
  // is back at 1 by the end.
  clip.tracks.push_back({"", Scale, {{0, 1}, {0.25f, 1.08f * swell}, {0.4f, swell}, {0.85f, swell}, {1.3f, 1}}});
  return clip;
}

Handle<ParticleSystem> AddBubbles(Object parent, Vec2 mouth, int order) {
  const auto bubbles = AddBurst(parent, "water/bubble", 8, mouth, order);
  bubbles->spread = 120;
  bubbles->startSpeed = {0.8f, 2.2f};
  bubbles->startSize = {0.2f, 0.5f};
  bubbles->startLifetime = {0.6f, 0.9f};
  bubbles->sway = 0.1f;
  return bubbles;
}

// A new child for a course to move, with the swimming, tappable creature inside.
Object AddMember(Object family, const Creature& creature, const Member& member, int order) {
  // The count before adding makes the names Member0, Member1 and so on. They have to differ within
  // a family, since the course clips address each member by its name.
  const Object holder = family.AddChild("Member" + std::to_string(family.ChildCount()), member.place);
  holder.SetLocalScale(member.scale);
  SetNightTint(holder, NightTint::Actor);
  // The rig is a child of the holder, so a tap's bounce or swelling does not disturb the course
  // that moves the holder.
  const Object rig = MakeRig(holder, creature.drawing, order);
  Clip swim = Loop(kStrokeLoop, StrokeTracks(creature.stroke));
  swim.tracks.push_back(Blink());
  const auto animator = AddIdleAndJump(rig, std::move(swim), Delight(creature.swell));
  const auto tap = AddTapArea(rig, TapBox(creature.drawing, member.scale), creature.sound);
  tap->onPress.Add(animator, &Animator::SetTrigger, "Jump");
  tap->onPress.Add(AddBubbles(holder, {0.6f, 0.2f}, order), &ParticleSystem::Play);
  return holder;
}

// There and back; the members turn where they are, one after another.
Clip Patrol(Object family, float range) {
  // Drawn for each family, so that neighbours on the road do not turn in step.
  const float seconds = Random::Range(12.f, 17.f);
  // Without a range nobody turns; the family drifts up and down twice while it sways once to the
  // side.
  if (range == 0) return Loop(seconds, {{"", Y, Sine(0.45f, seconds, 0, 2)}, {"", X, Sine(0.6f, seconds)}});
  constexpr float kTurn = 0.35f;
  Clip clip = Loop(seconds, {{"", X, Sine(range, seconds)}});
  // Starting half a turn early centres the first member's turn on the end of the path. In a 12 s
  // loop the path peaks at 3 s, and the turn runs from 2.825 s to 3.175 s; the second member
  // starts at 3 s and the third at 3.175 s.
  float lag = -kTurn / 2;
  for (const Object member : family.Children()) {
    // The sine is farthest right at a quarter of the loop and farthest left half a loop later.
    const float right = seconds / 4 + lag, left = right + seconds / 2;
    clip.tracks.push_back({member.Name(), ScaleX, {{right, 1}, {right + kTurn, -1}, {left, -1}, {left + kTurn, 1}}});
    // The lag also shifts the bobbing, so the members do not rise and sink together.
    clip.tracks.push_back({member.Name(), Y, Sine(0.18f, seconds, 0, 3, -lag / 2)});
    lag += kTurn / 2;
  }
  return clip;
}

Object MakeSwimmer(const Creature& creature) {
  const Object zone = MakeZone(creature.name, 0);
  const Object family = zone.AddChild("Family", {0, -kDepth});
  family.SetLocalScale(kFamilyScale);
  for (const Member& member : creature.family) AddMember(family, creature, member, Order::kFish);
  // Patrol reads the family's children, so it has to come after the loop that adds them.
  AddLoopingClip(family, Patrol(family, creature.range));
  return zone;
}

void AddPassage(Clip& journey, Object member, const Passage& passage) {
  // A straight line keeps the speed even. It is stretched over the journey's length, which the
  // caller must have set by now, and to more than 1 s so that the two half-second fades below do
  // not overlap.
  journey.tracks.push_back({member.Name(), X, Curve::Linear({{0, passage.from}, {journey.length, passage.to}})});
  journey.tracks.push_back(
      {member.Name(), Alpha, {{0, 0}, {0.5f, 1}, {journey.length - 0.5f, 1}, {journey.length, 0}}});
}

// The stretch that the creature's passage takes, with all its family.
void TakeStretch(Object zone, const Passage& passage, const Creature& creature, bool underwaterOnly = false) {
  const Rect body = Sprite::Find(creature.drawing).Bounds();
  Vec2 reach{passage.from + body.min.x, passage.to + body.max.x};
  for (const Member& member : creature.family) {
    // A member starts and ends shifted by its place, and its body is scaled about that place. The
    // young dolphin, 3.4 behind, pushes the left edge out from -2 to -5.4 plus its body's scaled
    // half.
    reach.x = std::min(reach.x, passage.from + member.place.x + body.min.x * member.scale);
    reach.y = std::max(reach.y, passage.to + member.place.x + body.max.x * member.scale);
  }
  constexpr float kStrokeRoom = 0.5f;  // A leap or a stroke tilts the body.
  // Lower end down, upper end up: the stretch grows by 0.5 on both sides.
  reach += kStrokeRoom * Vec2(-1, 1);
  const auto clearing = zone.Add<RoadClearing>();
  clearing->Span(reach);
  clearing->underwaterOnly = underwaterOnly;
}

Handle<Animator> SetOut(Object zone, Object visitor, Clip journey) {
  // CallOut falls on the last moment of the clip, so the length must be final here. The insertion
  // keeps the events that the caller has already added, such as the dolphins' splashes.
  journey.events.insert(journey.events.end(), {{0.02f, "CallIn"}, {journey.length, "CallOut"}});
  StateMachine machine;
  machine.State("Journey", std::move(journey));
  const auto swimming = visitor.Add<SwimmingObjects>();
  swimming->_isPosition = true;
  swimming->_animator = visitor.Add<Animator>(std::move(machine));
  swimming->_animator->On("CallIn", swimming, &SwimmingObjects::CallIn);
  swimming->_animator->On("CallOut", swimming, &SwimmingObjects::CallOut);
  // The visitor is the object that gets switched, two levels below the zone, and not the zone that
  // does the calling.
  zone.Get<ObjectView>()->CallWhenIn.Add(visitor, &Object::SetActive, true);
  return swimming->_animator;
}

void AddCall(Object member, std::string_view sound) {
  // The area is a child of the member, so the earshot travels along with it.
  AddGreeting(AddArea(member, "Earshot", {{-7, -5}, {7, 5}}), sound);
}

// Drops fly from the dolphin as it leaves the water and as it dives.
void AddLeaps(Clip& journey, Object dolphin, float lag) {
  constexpr int kLeaps = 2;
  constexpr float kLowest = 0.75f;  // The phase of a sine's trough.
  // Without a lag the curve starts at its trough, -0.5 - 2.2 = -2.7, so the journey begins and
  // ends under water. A lag of 0.12 sets the dolphin back by that share of a leap, 0.24 s when
  // each leap takes 2 s.
  const float start = kLowest - lag;
  journey.tracks.push_back({dolphin.Name(), Y, Sine(2.2f, journey.length, -0.5f, kLeaps, start)});
  // A quarter ahead of the height, so the nose points up most steeply in mid-rise, is level at the
  // top and points down in the fall.
  journey.tracks.push_back({dolphin.Name(), Angle, Sine(44, journey.length, 0, kLeaps, start + 0.25f)});
  for (int leap = 0; leap < kLeaps; ++leap) {
    // The shares of a leap at which the height passes zero, on the way up and on the way down. In
    // a 4 s journey the leader splashes at 0.56, 1.4, 2.56 and 3.4 s. A change to the height curve
    // above moves these moments too.
    for (const float surface : {0.28f, 0.7f})
      journey.events.push_back({(leap + surface + lag) * journey.length / kLeaps, dolphin.Name()});
  }
}

Handle<ParticleSystem> AddSpray(Object dolphin) {
  const auto drops = AddBurst(dolphin, "water/drop", 12, {}, Order::kBehindBoat);
  drops->spread = 110;
  drops->startSpeed = {2.5f, 5};
  drops->startSize = {0.16f, 0.36f};
  drops->startLifetime = 0.7f;
  drops->gravity = 1;
  return drops;
}

Object MakeDolphins() {
  const Object zone = MakeZone(kDolphins.name, 0);
  const Object pod = AddInhabitant(zone, "Pod");
  TakeStretch(zone, kDolphinPassage, kDolphins);
  Clip journey{.length = kDolphinPassage.seconds};
  for (const Member& member : kDolphins.family) {
    const Object dolphin = AddMember(pod, kDolphins, member, Order::kBehindBoat);
    AddPassage(journey, dolphin, kDolphinPassage);
    // The smaller one follows a little late, so that the pair does not leap as one.
    AddLeaps(journey, dolphin, member.scale < 1 ? 0.12f : 0);
  }
  // Just the first member calls, so the pod is heard once.
  AddCall(pod.Child(0), kDolphins.sound);
  const auto animator = SetOut(zone, pod, std::move(journey));
  // Each splash event bears its dolphin's name, so the drops burst from the one that breaks the
  // surface. The animator exists only once SetOut has run.
  for (const Object dolphin : pod.Children()) animator->On(dolphin.Name(), AddSpray(dolphin), &ParticleSystem::Play);
  return zone;
}

Object MakeNarwhal() {
  const Object zone = MakeZone(kNarwhal.name, 0);
  const Object visitor = AddInhabitant(zone, "Visitor");
  // The depth sits in the member's place here, unlike the table's default. TakeStretch reads the
  // table, which does no harm, as it reckons along the road and not in height.
  const Object narwhal = AddMember(visitor, kNarwhal, {{0, -kDepth}}, Order::kFish + 1);
  TakeStretch(zone, kNarwhalPassage, kNarwhal, true);  // The dolphins may leap over it.
  const float seconds = kNarwhalPassage.seconds;
  Clip journey{.length = seconds, .tracks = {{narwhal.Name(), Y, Sine(0.35f, seconds, 0, 2)}}};
  AddPassage(journey, narwhal, kNarwhalPassage);
  AddCall(narwhal, kNarwhal.sound);
  SetOut(zone, visitor, std::move(journey));
  return zone;
}

}  // namespace

std::vector<Template> Swimmers() { return TemplatesOf(kSwimmers, MakeSwimmer); }

std::vector<Template> Visitors() { return {{kDolphins.name, MakeDolphins}, {kNarwhal.name, MakeNarwhal}}; }

}  // namespace boats
