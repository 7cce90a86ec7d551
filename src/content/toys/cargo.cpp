#include "content/toys/cargo.h"

#include "content/sound/sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"

namespace boats {
namespace {

constexpr float kHalfLength = 2.3f;
constexpr float kHullBottom = -0.4f;
constexpr float kHeadroom = 1.3f;
// Food at the hero's mouth must not count as over the cargo.
constexpr float kClearOfHero = 1.85f;
constexpr int kSparkOrder = 60;

// The hull, and the air over the deck before the hero.
std::vector<Vec2> ZoneOutline(Vec2 holder, Vec2 hero) {
  const float aft = std::min(hero.x + kClearOfHero, holder.x);
  const float top = holder.y + kHeadroom;
  const float deck = std::min(hero.y, 0.f);
  return {{-kHalfLength, kHullBottom}, {kHalfLength, kHullBottom}, {kHalfLength, top}, {aft, top}, {aft, deck},
          {-kHalfLength, deck}};
}

Handle<ParticleSystem> AddLandingSparks(Object boat, Vec2 point) {
  const auto sparks = AddBurst(boat, "particles/spark", 8, point, kSparkOrder);
  sparks->startLifetime = {0.4f, 0.6f};
  sparks->startSpeed = {2.5f, 4};
  sparks->startSize = {0.3f, 0.5f};
  sparks->spread = 200;
  sparks->drag = 3;
  sparks->spin = {-180, 180};
  sparks->worldSpace = false;
  return sparks;
}

}  // namespace

Handle<DropToBoat> AddCargo(Object boat, Vec2 holderPoint, Vec2 heroFeet) {
  const Object zone = boat.AddChild("CargoZone");
  zone.SetActive(false);
  AddPolygon(zone, ZoneOutline(holderPoint, heroFeet))->isTrigger = true;

  const auto cargo = zone.Add<DropToBoat>();
  cargo->boat = boat.Get<Rigidbody>();
  // Level with the hull, so that a finger on both takes the smaller one, whichever way the boat faces.
  cargo->_dropTransform = boat.AddChild("Cargo", holderPoint);
  SoundOn(cargo->OnDropIn, zone, "toy/land");
  cargo->OnDropIn.Add(AddLandingSparks(boat, holderPoint), &ParticleSystem::Play);
  return cargo;
}

}  // namespace boats
