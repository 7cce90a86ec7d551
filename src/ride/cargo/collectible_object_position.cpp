/*
 * Sinks heavy objects once at the start and later, when an island opens, lowers those still
 * floating high. Both steps pass over objects marked as being on an island.
 */
#include "ride/cargo/collectible_object_position.h"

#include "engine/physics/rigidbody.h"
#include "ride/boat/boat_drag.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

constexpr float kAirborneAbove = -1;
constexpr float kDuckedHeight = -2.2f;

}  // namespace

void CollectibleObjectPosition::OnCreate() { rigidBody2D = object.Get<Rigidbody>(); }

void CollectibleObjectPosition::OnFirstFrame() {
  checkIsDrownable();
  // Relies on the flag that the line before works out. By default a mass of 1.5 already counts as
  // heavy and starts 5 lower.
  changeSpawnPosition();
  Island::onOpenAction.AddOnce(this, &CollectibleObjectPosition::ClearTheView);
}

void CollectibleObjectPosition::checkIsDrownable() { _isDrownable = rigidBody2D->mass >= _minMassToDrown; }

void CollectibleObjectPosition::changeSpawnPosition() {
  if (_isDrownable && !_isOnIsland) object.Translate({0, -_spawnY_Offset});
}

void CollectibleObjectPosition::ClearTheView() {
  if (_isOnIsland || _isOnBoat || !BoatDrag::instance || object.Position().y <= kAirborneAbove) return;
  SetPositionY(object, kDuckedHeight);
  // Otherwise its old speed could carry it straight back into view.
  if (rigidBody2D->IsDynamic()) rigidBody2D->velocity = Vec2(0);
}

}  // namespace boats
