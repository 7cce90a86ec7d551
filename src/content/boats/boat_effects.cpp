/*
 * Builds the particle systems of a boat and hands them to the components that switch them during
 * the ride. Every emitter starts from one shared setup behind the boat, and each effect then
 * overrides what it needs; some effects start from another effect in the same way, so a change to
 * a base reaches those built on it. Outlets come from named points of the drawing, while wake,
 * foam and drops sit at fixed places that suit any hull.
 */
#include "content/boats/boat_effects.h"

#include "content/boats/boat_model.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "ride/boat/boat_particles.h"
#include "ride/boat/boat_switches.h"

namespace boats {
namespace {

using Particles = Handle<ParticleSystem>;

constexpr Vec2 kJustUnderWaterline{0, -0.72f};
constexpr Vec2 kKeel{0, -0.9f};

// The common base: it draws behind the boat and keeps running while the game is paused. Directions
// are in degrees, with 90 pointing up and -90 down, as the foam and the drops use them.
Particles AddEmitter(Object parent, std::string_view picture, Vec2 position, float direction, float spread) {
  const Particles system = AddParticles(parent, picture, position, kBehindBoatOrder);
  system->direction = direction;
  system->spread = spread;
  system->freezesWhenPaused = false;
  return system;
}

Particles AddSmoke(Object parent, Vec2 position, float direction) {
  const Particles smoke = AddEmitter(parent, "particles/smoke", position, direction, 20);
  smoke->rateOverTime = 1.8f;
  smoke->rateOverDistance = 0.7f;
  smoke->startLifetime = {1.3f, 1.8f};
  smoke->startSpeed = {1.1f, 1.5f};
  smoke->startSize = {0.75f, 1.1f};
  smoke->spin = {-25, 25};
  smoke->forceX = -0.5f;
  smoke->forceY = 0.5f;
  smoke->drag = 0.6f;
  // Pairs of age and size, both as shares: a puff starts at 0.35 of its size, reaches 0.85 after a
  // quarter of its life and still grows as it ends.
  smoke->sizeOverLife = {{0, 0.35f}, {0.25f, 0.85f}, {1, 1.1f}};
  return smoke;
}

Particles AddSparks(Object parent, Vec2 position, float direction) {
  const Particles sparks = AddEmitter(parent, "particles/spark", position, direction, 45);
  sparks->rateOverTime = 1.5f;
  sparks->rateOverDistance = 1.6f;
  sparks->startLifetime = {0.7f, 1.1f};
  sparks->startSpeed = {1, 2.2f};
  sparks->startSize = {0.38f, 0.65f};
  sparks->spin = {-200, 200};
  sparks->forceY = 3;
  sparks->sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.3f}};
  return sparks;
}

Particles AddBubbles(Object parent, std::string_view picture, Vec2 position, float direction) {
  const Particles bubbles = AddEmitter(parent, picture, position, direction, 40);
  bubbles->rateOverTime = 2.5f;
  bubbles->rateOverDistance = 0.8f;
  bubbles->startLifetime = {1.6f, 2.6f};
  bubbles->startSpeed = {1, 2.2f};
  bubbles->startSize = {0.3f, 0.75f};
  bubbles->forceY = 0.9f;
  bubbles->drag = 0.9f;
  bubbles->sway = 0.15f;
  bubbles->sizeOverLife = {{0, 0.3f}, {0.2f, 1}};
  bubbles->fadeOut = 0.08f;
  return bubbles;
}

// Starts silent, because MotorShipParticles is given it as the underwater counterpart of the
// surface exhaust. The bubbles are smaller and live at most 1 instead of 2.6, but come at 6
// instead of 2.5, which keeps about four to six in view.
Particles AddUnderwaterBubbles(Object parent, Vec2 position, float direction) {
  const Particles bubbles = AddBubbles(parent, "particles/bubble", position, direction);
  bubbles->emissionEnabled = false;
  bubbles->rateOverTime = 6;
  bubbles->startLifetime = {0.6f, 1};
  bubbles->startSize = {0.2f, 0.5f};
  return bubbles;
}

// It travels with the boat, so that it keeps its arc at any speed.
Particles AddWaterJet(Object parent, Vec2 position, float direction) {
  const Particles jet = AddEmitter(parent, "particles/drop", position, direction, 7);
  jet->worldSpace = false;
  // At a lifetime of 1.3 this keeps about 29 drops in the air, enough to read as one stream.
  jet->rateOverTime = 22;
  jet->startLifetime = 1.3f;
  jet->startSpeed = {2.6f, 3.1f};
  jet->startSize = {0.22f, 0.38f};
  jet->gravity = 0.65f;
  jet->alignToVelocity = true;
  jet->startRotation = 90;
  jet->fadeOut = 0.15f;
  return jet;
}

// A water jet turned downwards, 14 degrees off the vertical towards the stern. It keeps the jet's
// gravity, its alignment to the velocity and its travel with the boat; the wide box, the short
// life and the low speed turn the stream into a sprinkle.
Particles AddShower(Object parent, Vec2 position) {
  const Particles shower = AddWaterJet(parent, position, -104);
  shower->spread = 35;
  shower->shape = EmitterShape::Box;
  shower->shapeSize = {0.5f, 0.05f};
  shower->rateOverTime = 16;
  shower->startLifetime = 0.45f;
  shower->startSpeed = 1;
  shower->startSize = {0.16f, 0.22f};
  return shower;
}

Particles AddSurfaceExhaust(Object boat, const BoatDesign& design) {
  const Vec2 outlet = ArtPoint(design.art, "smoke");
  switch (design.exhaust) {
    case Exhaust::Sparks: return AddSparks(boat, outlet, design.exhaustDirection);
    case Exhaust::SoapBubbles: return AddBubbles(boat, "particles/soap_bubble", outlet, design.exhaustDirection);
    case Exhaust::WaterJet: return AddWaterJet(boat, outlet, design.exhaustDirection);
    // Smoke lands here. None does not, since AddExhaust returns before calling this.
    default: return AddSmoke(boat, outlet, design.exhaustDirection);
  }
}

// Foam at that place while the boat goes forward, and at its other end in reverse.
Particles AddFoam(Object boat, std::string name, Vec2 place) {
  const Object holder = boat.AddChild(std::move(name), kJustUnderWaterline);
  const Particles foam = AddEmitter(holder, "particles/foam", place, 90, 70);
  foam->shape = EmitterShape::Box;
  foam->shapeSize = {0.5f, 0.15f};
  foam->startRotation = {0, 360};
  foam->sizeOverLife = {{0, 0.6f}, {0.15f, 1}, {1, 0.25f}};

  const auto wake = holder.Add<BoatWaterParticles>();
  wake->_waterParticles = foam;
  // The two ends mirror each other about the holder's centre: the wake's -2.1 becomes 2.1 in
  // reverse, and the bow wave's 2.2 becomes -2.2. The holder must therefore stay at x = 0.
  wake->_rightSidePositionX = place.x;
  wake->_leftSidePositionX = -place.x;
  return foam;
}

void AddWake(Object boat) {
  const Particles wake = AddFoam(boat, "Wake", {-2.1f, 0.2f});
  // Replaces the order from AddEmitter, so the wake is drawn over the hull; the bow wave keeps the
  // order behind it.
  wake->sortingOrder = kBeforeBoatOrder;
  wake->startLifetime = {0.7f, 1.1f};
  wake->startSpeed = {0.5f, 2};
  wake->startSize = {0.5f, 0.95f};
  wake->gravity = 0.3f;

  // Low and behind the hull, well clear of the mouth.
  const Particles bowWave = AddFoam(boat, "BowWave", {2.2f, -0.15f});
  // The foam moves with the boat, so it stays at the bow instead of being overtaken by the hull.
  bowWave->worldSpace = false;
  bowWave->spread = 150;
  bowWave->startLifetime = {0.25f, 0.4f};
  bowWave->startSpeed = {1, 1.8f};
  bowWave->startSize = {0.35f, 0.6f};
  bowWave->gravity = 0.8f;
}

void AddDrops(Object boat) {
  const Object holder = boat.AddChild("Drops", kKeel);
  const Particles drops = AddEmitter(holder, "particles/drop", {0, 0}, -90, 8);
  drops->shape = EmitterShape::Box;
  drops->shapeSize = {3.2f, 0.1f};
  // Off until BoatDropsParticles, which receives this system below, switches it.
  drops->emissionEnabled = false;
  drops->rateOverTime = 18;
  drops->startSpeed = 7;
  drops->startSize = {0.26f, 0.44f};
  drops->fadeOut = 0.1f;
  holder.Add<BoatDropsParticles>()->_airParticles = {drops};
}

}  // namespace

void AddWakeAndDrops(Object boat) {
  AddWake(boat);
  AddDrops(boat);
}

// The surface system comes first in the list, followed by the underwater bubbles of a motor boat
// and then by the shower. A design without exhaust gets none of these, so a shower or underwater
// bubbles need an exhaust other than None.
std::vector<Particles> AddExhaust(Object boat, const BoatDesign& design) {
  if (design.exhaust == Exhaust::None) return {};
  const Particles surface = AddSurfaceExhaust(boat, design);
  std::vector<Particles> systems{surface};
  if (!design.motor.empty()) {
    const auto motor = boat.Add<MotorShipParticles>();
    motor->_surfaceParticles = surface;
    motor->_underwaterParticles = AddUnderwaterBubbles(boat, ArtPoint(design.art, "smoke"), design.exhaustDirection);
    motor->_particleChangePosition = surface->object;
    systems.push_back(motor->_underwaterParticles);
  }
  if (design.hasShower) {
    boat.Add<BathBoat>()->_particle = surface;
    systems.push_back(AddShower(boat, ArtPoint(design.art, "spray")));
  }
  return systems;
}

// High speed with strong drag makes the stars shoot out and then hang. The burst is only built
// here; the caller plays it.
Particles AddJoyStars(Object boat) {
  const Particles stars = AddBurst(boat, "particles/spark", 8, {0.5f, 0.5f}, kBehindBoatOrder);
  stars->duration = 0.1f;
  stars->spread = 170;
  stars->startLifetime = {0.6f, 0.9f};
  stars->startSpeed = {10, 14};
  stars->startSize = {0.35f, 0.6f};
  stars->spin = {-240, 240};
  stars->drag = 3;
  return stars;
}

}  // namespace boats
