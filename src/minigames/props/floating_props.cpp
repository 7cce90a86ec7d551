/*
 * Gives floating toys their physical reactions: a squeak when the boat bumps them, a push inside a
 * trigger, and a body that is static until the boat is near.
 */
#include "minigames/props/floating_props.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "ride/boat/boat_drag.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

constexpr float kWakingDistance = 15;

bool IsRubberToy(Handle<Collider> collider) { return collider->object.Layer() == Layers::kRubberToy; }

}  // namespace

void RubberToy::OnCollisionEnter(const Collision& collision) {
  // With a delay of 1, a bump 0.4 seconds after the last squeak is silent and does not restart the
  // wait. The initial minus infinity lets the first bump through.
  if (!collision.object.HasTag(ConstantsBoat::boatTag) || Time::Now() - _lastPlayTime <= _delayNextSoundPlay) return;
  object.Get<Sound>()->PlaySound();
  _lastPlayTime = Time::Now();
}

void ToyForce::OnTriggerEnter(Handle<Collider> other) {
  if (!_body && IsRubberToy(other)) _body = other->Body();
}

void ToyForce::OnTriggerStay(Handle<Collider> other) {
  // A mass equal to _massOfSubmarines still gets _value; only a greater one gets the other force.
  if (_body && IsRubberToy(other)) _body->AddForce(_body->mass > _massOfSubmarines ? _valueForSubmarines : _value);
}

void ChangeRigidbodyType::OnCreate() { _body = object.Get<Rigidbody>(); }

void ChangeRigidbodyType::OnFrame() {
  if (!targetIsNull || _body->IsKinematic()) return;
  // Looked up until there is a boat; before that the body's type is left as it is.
  if (!_target && BoatDrag::instance) _target = BoatDrag::instance->object;
  if (!_target) return;
  // Only the horizontal distance counts, so a boat 14 units to either side wakes the body at
  // whatever height.
  const bool near = std::abs(_target.Position().x - object.Position().x) < kWakingDistance;
  _body->type = near ? BodyType::Dynamic : BodyType::Static;
}

}  // namespace boats
