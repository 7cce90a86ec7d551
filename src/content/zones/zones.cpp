/*
 * Builds the current, the speed strip and the ramp, and lists the recipes of the zones by name.
 * Each recipe starts from a root on the water's level and adds pictures, which only show, and
 * invisible areas, whose components act on the boat. The two are separate, so a change to the size
 * of one has to be matched in the other by hand. The ramp adds a controller that ties its areas to
 * an effector which starts switched off.
 */
#include "content/zones/zones.h"

#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/zones/zone_parts.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "ride/zones/currents.h"
#include "ride/zones/launch_ramp.h"

namespace boats {
namespace {

constexpr float kCurrentLength = 22;
constexpr float kStripLength = 22;
constexpr int kArrows = 9;

// Things that drift through the current, appearing and vanishing on their way.
Handle<ParticleSystem> AddDrift(Object zone, std::string_view picture, float rate, ParticleRange size, float speed) {
  // The source lies upstream by half of a mean flight. At speed 5 the things live 2 seconds and
  // travel about 10, so the middle of the swarm goes from -5 to 5 and the stream looks evenly
  // filled.
  const auto drift = AddParticles(zone, picture, {-speed, -1.9f}, Order::kZones);
  drift->shape = EmitterShape::Box;
  drift->shapeSize = {kCurrentLength - speed, 2.8f};
  drift->prewarm = true;
  drift->rateOverTime = rate;
  // No angle and no spread: they run straight along the stream, the way its force pushes.
  drift->direction = drift->spread = 0;
  drift->startSpeed = {0.8f * speed, 1.2f * speed};
  drift->startLifetime = 2;
  drift->startSize = size;
  drift->fadeIn = drift->fadeOut = 0.2f;
  return drift;
}

void AddSpeedBuoy(Object zone, float x) {
  const Object buoy = MakeRig(zone.AddChild("Buoy", {x, 0}), "zones/speed-buoy", Order::kZones);
  AnswerTouch(buoy, {{-1, -0.7f}, {1, 2.6f}}, "jingle/ding");
  AddLoopingClip(buoy, Loop(2.4f, {{"buoy", Property::Y, Sine(0.1f, 2.4f)},
                                   {"buoy", Property::Angle, Sine(6, 2.4f, 0, 1, 0.25f)},
                                   {"flag", Property::ScaleX, Sine(0.08f, 2.4f, 1, 4)}}));
}

// A swell runs along the row, the way that it points.
void AddArrowRow(Object zone) {
  constexpr float kBeat = 0.9f;
  const Object row = zone.AddChild("Arrows", {0, -1.25f});
  Clip chase{.length = kBeat, .loop = true};
  for (int i = 0; i < kArrows; ++i) {
    // Runs from 0 to 1 over the row. With a strip of 22 the arrows reach from -9 to 9, 2.25 apart,
    // and the fifth stands at 0.
    const float place = static_cast<float>(i) / (kArrows - 1);
    const Object arrow =
        AddSprite(row, "zones/arrow", {(place - 0.5f) * (kStripLength - 4), 0}, Order::kFrontWater + 1);
    // The tracks find their arrows by name, so each needs one of its own, given before the tracks
    // are made.
    arrow.SetName("arrow" + std::to_string(i));
    // The last argument falls by 0.25 from arrow to arrow, 0 for the first and -2 for the last, so
    // each lags behind its neighbour. The shift of X below has to use the same value to stay with
    // the swelling.
    chase.tracks.push_back({arrow.Name(), Property::Scale, Sine(0.13f, kBeat, 0.9f, 1, -2 * place)});
    chase.tracks.push_back({arrow.Name(), Property::X, Sine(0.15f, kBeat, 0, 1, -2 * place)});
  }
  // One clip on the row, not one for each arrow: AddLoopingClip starts at a random phase, which
  // here moves the whole swell and leaves the arrows in step.
  AddLoopingClip(row, chase);
}

Handle<BoatForce> AddFlow(Object zone, Vec2 force) {
  const auto flow = zone.Add<BoatForce>();
  flow->_value = force;
  // Submarines get a tenth more: a flow of (20, 0) pushes them with (22, 0).
  flow->_valueForSubmarines = 1.1f * force;
  return flow;
}

// The top of the drawn deck, led on down below any keel.
const std::vector<Vec2> kRampDeck = {{-7, -1.1f}, {-4.3f, -0.27f}, {-2.2f, 0.07f}, {0, 0.53f},
                                     {2, 1.07f},  {3.8f, 1.67f},   {5.35f, 2.3f}};

// Only the picture. The solid deck is part of the effector, so the ramp stays in view while that
// is off.
void AddRampPicture(Object zone) {
  const Object ramp = MakeRig(zone, "zones/ramp", Order::kZones);
  AnswerTouch(ramp, {{0, -0.8f}, {5.5f, 2.2f}}, "toy/boing");
  AddLoopingClip(ramp, Loop(2.4f, {{"deck", Property::Y, Sine(0.04f, 2.4f)},
                                   {"flag", Property::ScaleX, Sine(0.12f, 2.4f, 1, 4)},
                                   {"float-left", Property::Y, Sine(0.05f, 2.4f, 0, 1, 0.1f)},
                                   {"float-middle", Property::Y, Sine(0.05f, 2.4f, 0, 1, 0.3f)},
                                   {"float-right", Property::Y, Sine(0.05f, 2.4f, 0, 1, 0.5f)}}));
}

// The solid deck, and the forces that rush the boat up it and fling it off the lip. Off until the boat takes a run at
// it.
Object AddRampEffector(Object zone) {
  const Object effector = zone.AddChild("Effector");
  const auto deck = effector.AddChild("Deck").Add<EdgeCollider>();
  deck->points = kRampDeck;
  deck->friction = 0;
  // Solid from one side only, so something that comes from below is not stopped by the deck.
  deck->oneWay = true;
  AddArea(effector, "Run", {{-5, -1}, {4, 2.5f}}).Add<TramplineForceField>();
  AddFlow(AddArea(effector, "Slope", {{-3, -1}, {4, 2.5f}}), {16, 0});
  // Takes over past the end of the slope at x = 4 and encloses the deck's last point (5.35, 2.3).
  // The push is mostly upward, which turns the run into a jump.
  AddFlow(AddArea(effector, "Lip", {{5, 1.5f}, {6, 5}}), {10, 40});
  effector.SetActive(false);
  return effector;
}

}  // namespace

Object MakeCurrent() {
  const Object zone = MakeZone("Current", kCurrentLength);
  AddDrift(zone, "zones/swirl", 7, {1.6f, 2.8f}, 5);
  AddDrift(zone, "zones/drifter", 3.5f, {0.7f, 1.05f}, 3.5f);
  AddDrift(zone, "water/bubble", 12, {0.15f, 0.35f}, 4);
  // Reaches just above the resting water and 3.5 below it, over the full length of the zone.
  const Object stream = AddArea(zone, "Stream", {{-kCurrentLength / 2, -3.5f}, {kCurrentLength / 2, 0.2f}});
  AddFlow(stream, {20, 0});
  AddGreeting(stream, "zones/current");
  return zone;
}

Object MakeSpeedStrip() {
  const Object zone = MakeZone("SpeedStrip", kStripLength);
  AddSpeedBuoy(zone, -kStripLength / 2);
  AddSpeedBuoy(zone, kStripLength / 2);
  AddArrowRow(zone);
  // Ends exactly at the two buoys, at -11 and 11, so what the player sees marks where the push
  // begins and ends.
  const Object lane = AddArea(zone, "Lane", {{-kStripLength / 2, -8}, {kStripLength / 2, 1}});
  lane.Add<ChangeBoatSpeed>();
  AddGreeting(lane, "zones/speed");
  return zone;
}

Object MakeRamp() {
  const Object zone = MakeClearedZone("Ramp", 12);
  AddRampPicture(zone);
  // The controller gets all its parts here. The approach and the disabler hang on the zone and not
  // on the effector: as children of the effector they would be off along with it, and could not
  // report the boat.
  const auto controller = AddArea(zone, "Surroundings", {{-16, -9}, {16, 12}}).Add<TramplineEffectorController>();
  controller->tramplineEffector = AddRampEffector(zone);
  controller->effectorActivator = AddArea(zone, "Approach", {{-7, -1}, {6, 5}}).Add<TramplineEffectorActivator>();
  const Object underDeck = zone.AddChild("UnderDeck");
  // Fills the space beneath the raised part of the deck, so a boat there can be told from one that
  // is on its way up.
  AddPolygon(underDeck, {{-3.5f, -1.3f}, {6, -1.3f}, {6, 1.4f}});
  controller->effectorDisabler = underDeck.Add<TramplineEffectorDisabler>();
  controller->accelerationSound = AudioClip::Find("zones/ramp");
  controller->minVelocityToAccelerate = 1;
  return zone;
}

std::vector<Template> ZoneTemplates() {
  // The table holds functions, so a zone is built only when its entry is called.
  return {{"Current", MakeCurrent},
          {"Whale", MakeWhale},
          {"SpeedStrip", MakeSpeedStrip},
          {"Crater", MakeCrater},
          {"Ramp", MakeRamp}};
}

}  // namespace boats
