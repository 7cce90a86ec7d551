#pragma once

#include <box2d/box2d.h>

#include "engine/core/roster.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver/touch_book.h"

namespace engine {

inline b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

inline Collider& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

// A place and a turn in the plane. Mirroring and scale are no part of it: they go into the shapes.
struct Pose {
  Vec2 position{0};
  float angle = 0;

  static Pose Of(Object object) { return {object.Position2D(), AngleOf(object.Up()) - 90}; }
  Vec2 ToLocal(Vec2 point) const { return Rotated(point - position, -angle); }
  bool operator==(const Pose&) const = default;
};

// Owns a solver joint, and reads as none once the solver has destroyed that along with one of its bodies.
class JointSlot {
 public:
  JointSlot() = default;
  JointSlot(const JointSlot&) = delete;
  JointSlot& operator=(const JointSlot&) = delete;
  ~JointSlot() { Release(); }

  b2Joint* Get() const { return _joint; }
  void Create(b2JointDef& definition);
  void Release();

 private:
  friend class PhysicsWorld;
  b2Joint* _joint = nullptr;
};

// The solver's world and the components that are mirrored in it. The components are the truth: their links copy them
// into the solver before each step, so no game code ever runs, or changes anything, inside it.
class PhysicsWorld : b2ContactFilter, b2ContactListener, b2DestructionListener {
 public:
  static PhysicsWorld& Get();
  static void Reset();

  PhysicsWorld();

  // Moves a body at once, and wakes what rested on it.
  static void Teleport(b2Body& body, Pose pose);

  b2World solver;
  b2Body* ground;  // The other end of a joint to the world.
  Roster<Rigidbody> bodies;
  Roster<Collider> colliders;
  Roster<Joint> joints;
  TouchBook touches;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* before) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}
};

}  // namespace engine
