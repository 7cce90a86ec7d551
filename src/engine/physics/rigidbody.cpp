/*
 * Offers a body's motion to game code while a BodyLink holds its simulated pose. Velocities are
 * plain fields that the next step takes up, forces collect in the link, and pose changes go
 * through Steer. With no link, pose calls act on the object itself and forces are dropped.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/solver/body_link.h"
#include "engine/physics/solver/collider_link.h"

namespace engine {
namespace {

void DetachCollidersBelow(Object object) {
  // Inactive objects are searched too; colliders that are off have no link to detach.
  for (const Handle<Collider>& collider : object.GetAllInChildren<Collider>(Include::Inactive)) {
    if (collider->Link()) collider->Link()->Detach();
  }
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  // Colliders that hung on an outer body or on the scenery let go, so that they can join this one.
  DetachCollidersBelow(object);
  _link = std::make_unique<BodyLink>(*this);
  PhysicsWorld::Get().bodies.Add(this);
}

void Rigidbody::OnDisable() {
  PhysicsWorld::Get().bodies.Remove(this);
  // Box2D destroys a body's fixtures along with it, so the colliders let go before the link is
  // reset.
  DetachCollidersBelow(object);
  _link.reset();
}

void Rigidbody::Stop() {
  velocity = Vec2(0);
  angularVelocity = 0;
}

// A velocity written since the last step counts as awake, though the solver has not seen it yet.
bool Rigidbody::IsSleeping() const { return !_link || (!_link->Solver().IsAwake() && velocity == Vec2(0)); }

float Rigidbody::Inertia() const {
  if (!_link || freezeRotation) return 0;
  const b2Body& solver = _link->Solver();
  // Box2D gives the inertia about the body's origin. With a mass of 2, a centre 0.5 away and a
  // reading of 1.5, the inertia about the centre is 1.5 - 2 * 0.25 = 1.
  return std::max(solver.GetInertia() - solver.GetMass() * solver.GetLocalCenter().LengthSquared(), 0.f);
}

Vec2 Rigidbody::Position() const {
  if (!_link) return object.Position2D();
  // Takes in a move made by code since the last step, so the answer includes it.
  _link->AdoptMoves();
  return _link->Present().position;
}

float Rigidbody::Rotation() const {
  if (!_link) return DeltaAngle(0, Pose::Of(object).angle);
  _link->AdoptMoves();
  return DeltaAngle(0, _link->Present().angle);
}

void Rigidbody::SetRotation(float degrees) {
  if (!_link || !simulated || type == BodyType::Static) return object.SetAngle(degrees);
  // Takes the shorter way and keeps whole turns: from 710 degrees, a request for 10 leads to 730,
  // not back to 10. Rotation() has already adopted any moves.
  const float turn = DeltaAngle(Rotation(), degrees);
  _link->Steer({_link->Present().position, _link->Present().angle + turn});
}

void Rigidbody::MovePosition(Vec2 position) {
  if (!_link || !simulated || type == BodyType::Static) return object.SetPosition(position);
  _link->AdoptMoves();
  _link->Steer({position, _link->Present().angle});
}

void Rigidbody::AddForce(Vec2 force) {
  if (_link) _link->AddLoad(force, 0);
}

void Rigidbody::AddRelativeForce(Vec2 forceInOwnAxes) { AddForce(Rotated(forceInOwnAxes, Rotation())); }

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
  if (!_link) return;
  _link->AdoptMoves();
  // The torque is the cross product of lever and force: a lever of (1, 0) and a force of (0, 2)
  // give 2.
  const Vec2 lever = worldPoint - _link->WorldCenterOfMass();
  _link->AddLoad(force, lever.x * force.y - lever.y * force.x);
}

void Rigidbody::AddTorque(float torque) {
  if (_link) _link->AddLoad(Vec2(0), torque);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  // Changes the velocity field at once, so later impulses and reads in the same step build on it.
  if (IsDynamic() && mass > 0) velocity += impulse / mass;
}

std::vector<Collision> Rigidbody::Contacts() const {
  std::vector<Collision> contacts;
  for (const Handle<Collider>& collider : object.GetAllInChildren<Collider>()) {
    // Colliders below a nested body belong to that body and are left out.
    if (collider->Body() == this) std::ranges::copy(collider->Contacts(), std::back_inserter(contacts));
  }
  return contacts;
}

}  // namespace engine
