/*
 * Holds the Box2D world and answers its callbacks. The world is made on first use, or anew by
 * Reset, with a static ground body that joints can hold on to. Box2D calls back to ask which
 * fixtures may collide, to let one-way colliders drop a contact for the step, and to report joints
 * that die with a body.
 */
#include "engine/physics/solver/world.h"

#include "engine/physics/physics.h"

namespace engine {
namespace {

// A one-way collider holds what meets it at least this squarely from above and has not yet sunk deeper into it.
constexpr float kOneWayLeastRise = 0.5f;
constexpr float kOneWayDepth = 0.35f;

std::unique_ptr<PhysicsWorld> world;

bool Accepts(const Collider& collider, const Collider& other) {
  return !collider.isTrigger && (collider.collidesWith & MaskOf(other.object.Layer())) && !collider.Ignores(other);
}

}  // namespace

void JointSlot::Create(b2JointDef& definition) {
  Release();
  // SayGoodbye finds the slot by this address, so the slot must stay where it is while it holds a
  // joint.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _joint = PhysicsWorld::Get().solver.CreateJoint(&definition);
  // Box2D does not wake bodies when a joint is made, and sleeping ones would not feel it.
  definition.bodyA->SetAwake(true);
  definition.bodyB->SetAwake(true);
}

void JointSlot::Release() {
  if (_joint) PhysicsWorld::Get().solver.DestroyJoint(std::exchange(_joint, nullptr));
}

PhysicsWorld& PhysicsWorld::Get() {
  if (!world) Reset();
  return *world;
}

void PhysicsWorld::Reset() { world = std::make_unique<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() : solver({0, -Physics::kGravity}) {
  const b2BodyDef still;
  ground = solver.CreateBody(&still);
  solver.SetContactFilter(this);
  solver.SetContactListener(this);
  solver.SetDestructionListener(this);
}

void PhysicsWorld::Teleport(b2Body& body, Pose pose) {
  body.SetTransform(ToSolver(pose.position), pose.angle * kDegToRad);
  body.SetAwake(true);
  // Neighbours left asleep would hang where the body used to support them.
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return Accepts(ColliderOf(a), ColliderOf(b)) && Accepts(ColliderOf(b), ColliderOf(a));
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
  const bool firstIsOneWay = ColliderOf(contact->GetFixtureA()).oneWay;
  if (!firstIsOneWay && !ColliderOf(contact->GetFixtureB()).oneWay) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // Box2D's normal points from A to B, so rise is positive when the other collider is above. A
  // rise of 0.5 is a normal 60 degrees off the vertical.
  const float rise = firstIsOneWay ? manifold.normal.y : -manifold.normal.y;
  const float gap = *std::min_element(manifold.separations, manifold.separations + contact->GetManifold()->pointCount);
  // Box2D enables the contact again at each update, so this is decided per step. With enough rise,
  // a deepest gap of -0.2 still holds and one of -0.4 falls through.
  contact->SetEnabled(rise > kOneWayLeastRise && gap > -kOneWayDepth);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  // The joint is about to be freed with its body, and an emptied slot keeps Release from
  // destroying it twice.
  reinterpret_cast<JointSlot*>(joint->GetUserData().pointer)->_joint = nullptr;
}

}  // namespace engine
