/*
 * Runs three effects by a boat's height over the water and its speed: drops in the air, a wake and
 * an exhaust. Each takes its water from BoatFloat when its ride is set up, and holds a flag that
 * keeps OnFrame idle until then. The start of a scene load clears that flag. HeightAbove then
 * decides what emits, so a missing water stops the drops and the wake and counts as the surface
 * for the exhaust.
 */
#include "ride/boat/boat_particles.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/water/water.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_float.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

constexpr float kWakeParticlesPerUnit = 3;
constexpr float kWakeSpeed = 1;
constexpr float kWakeTilt = 5;

Handle<Water> RideWater() { return BoatFloat::instance ? BoatFloat::instance->water : nullptr; }

// Negative under water. Without water there it is 0: neither in the air nor under water.
float HeightAbove(Handle<Water> water, Object object) {
  // Over a surface at 1.2, an object at y 1.5 gets 0.3 and one at 0.9 gets -0.3.
  const Vec2 position = object.Position2D();
  const std::optional<float> surface = water ? water->HeightAt(position.x) : std::nullopt;
  return surface ? position.y - *surface : 0;
}

}  // namespace

void BoatDropsParticles::OnFirstFrame() {
  for (const auto& drops : _airParticles) {
    // Both off, so that activating the objects in SetPooling shows no drops by itself; OnFrame
    // decides when they emit.
    drops->playOnEnable = false;
    drops->emissionEnabled = false;
  }
  SceneTransition::OnSceneLoadStart.Add(this, &BoatDropsParticles::DisablePooling);
}

void BoatDropsParticles::InitializeParticles() {
  _water = RideWater();
  SetPooling(true);
}

void BoatDropsParticles::SetPooling(bool pooling) {
  _canPool = pooling;
  for (const auto& drops : _airParticles) drops->object.SetActive(pooling);
}

void BoatDropsParticles::OnFrame() {
  if (!_canPool) return;
  const float height = HeightAbove(_water, object);
  const bool isOnAir = height > _waterPeakOffset;
  for (const auto& drops : _airParticles) {
    drops->emissionEnabled = isOnAir;
    // The time the fastest drop needs to cover the height at its start speed: height 3 and a top
    // speed of 6 give 0.5 seconds.
    if (isOnAir) drops->startLifetime = height / drops->startSpeed.max;
    if (isOnAir && !_isPlayed) drops->Play();
    _isPlayed = isOnAir;
  }
}

void BoatWaterParticles::OnCreate() { _boat = object.GetInParent<BoatDrag>(); }

void BoatWaterParticles::OnFirstFrame() {
  SceneTransition::OnSceneLoadStart.Add(this, &BoatWaterParticles::DisablePooling);
  SceneTransition::onBoatsLoaded.Add(this, &BoatWaterParticles::InitializeParticles);
}

void BoatWaterParticles::InitializeParticles() {
  _waterParticles->object.SetActive(true);
  _water = RideWater();
  _canPool = true;
}

void BoatWaterParticles::DisablePooling() {
  _canPool = false;
  _waterParticles->object.SetActive(false);
}

void BoatWaterParticles::OnFrame() {
  if (!_canPool) return;
  const float speed = _boat->rigid->velocity.x;
  const bool churning = HeightAbove(_water, object) < 0 && std::abs(speed) > kWakeSpeed;
  _waterParticles->rateOverDistance = churning ? kWakeParticlesPerUnit : 0;
  // Between -1 and 1 neither line runs, so a boat that slows down keeps its wake on the last side
  // instead of flickering between the two. At speed -3 the wake sits at _leftSidePositionX with a
  // tilt of -5.
  if (speed > kWakeSpeed) PlaceWake(_rightSidePositionX, kWakeTilt);
  if (speed < -kWakeSpeed) PlaceWake(_leftSidePositionX, -kWakeTilt);
}

void BoatWaterParticles::PlaceWake(float localX, float tilt) {
  const Object wake = _waterParticles->object;
  wake.SetLocalPosition(Vec3(localX, wake.LocalPosition().y, 0));
  _waterParticles->shapeRotation = tilt;
}

void MotorShipParticles::OnFirstFrame() {
  SceneTransition::OnSceneLoadStart.Add(this, &MotorShipParticles::DisableSpread);
  SceneTransition::onBoatsLoaded.Add(this, &MotorShipParticles::Initialize);
}

void MotorShipParticles::Initialize() {
  _water = RideWater();
  _underwaterParticles->emissionEnabled = false;
  _canSpread = true;
}

void MotorShipParticles::OnFrame() {
  if (!_canSpread) return;
  const bool underWater = HeightAbove(_water, _particleChangePosition) < 0;
  // Emission is written only on a crossing. _isUnderWater starts false, so an exhaust that begins
  // above the surface keeps the state Initialize left.
  if (underWater != _isUnderWater) SwapParticles(underWater);
  _isUnderWater = underWater;
}

void MotorShipParticles::SwapParticles(bool underWater) {
  _surfaceParticles->emissionEnabled = !underWater;
  _underwaterParticles->emissionEnabled = underWater;
}

}  // namespace boats
