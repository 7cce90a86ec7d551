/*
 * Lifts a boat over a spout and centres it. One zone adds an upward force in proportion to the
 * boat's weight; the other holds the boat from enter to exit, gives it another linear drag and
 * pulls it by its joint for a limited time. LetGo restores the drag on exit or disable.
 */
#include "ride/zones/whale_spout.h"

#include "ride/boat/boat_float.h"

namespace boats {
namespace {

bool IsPushed() { return BoatFloat::instance && BoatFloat::instance->Floating; }

}  // namespace

void WhaleBoatForce::OnBoatStay(Handle<BoatDrag> boat) {
  if (boat->isDraging) return;
  const float weight = boat->rigid->mass * boat->rigid->gravityScale * Physics::kGravity;
  boat->rigid->AddForce({0, weight * _additionalForceMultiplier});
}

void WhaleBoat::OnTriggerEnter(Handle<Collider> other) {
  if (_boat || !(_boat = TaggedBoat(other))) return;
  // Saves the old drag while setting the new one. The return above, taken while a boat is held,
  // keeps a second enter from saving the spout's own drag as the original.
  _initLinearDrag = std::exchange(_boat->rigid->linearDrag, _linearDragVal);
  if (_boat->isDraging || IsPushed()) return;
  _pullTimeLeft = _moveToCenterTime;
  const Vec2 speed = glm::abs(_boat->rigid->velocity);
  if (speed.x < _maxSpeedX && speed.y < _maxSpeedY) _boat->joint->SetEnabled(true);
}

void WhaleBoat::OnTriggerStay(Handle<Collider> other) {
  if (!_boat || !TaggedBoat(other) || _boat->isDraging) return;
  if (IsPushed()) {
    _boat->rigid->linearDrag = _initLinearDrag;
    _boat->joint->SetEnabled(false);
  } else if (_pullTimeLeft > 0) {
    _pullTimeLeft -= Time::kPhysicsStep;
    _boat->joint->target = Lerp(_boat->rigid->Position(), object.Position2D(), _moveToCenterLerp);
  } else {
    _boat->joint->SetEnabled(false);
  }
}

void WhaleBoat::OnTriggerExit(Handle<Collider> other) {
  if (TaggedBoat(other)) LetGo();
}

void WhaleBoat::LetGo() {
  if (!_boat) return;
  _boat->rigid->linearDrag = _initLinearDrag;
  // A dragged boat keeps its joint as it is, so that leaving the spout does not cut the drag
  // short.
  if (!_boat->isDraging) _boat->joint->SetEnabled(false);
  _boat = nullptr;
}

}  // namespace boats
