/*
 * Creates a joint's solver link when it is enabled and drops it when disabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/solver/joint_link.h"

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
  _link = std::make_unique<JointLink>(*this);
  PhysicsWorld::Get().joints.Add(this);
}

void Joint::OnDisable() {
  PhysicsWorld::Get().joints.Remove(this);
  _link.reset();
}

void TargetJoint::OnEnable() {
  Joint::OnEnable();
  if (!autoConfigureTarget) return;
  const auto body = object.Get<Rigidbody>();
  // The simulated body may be ahead of the drawn object. With the body at x 2.1, the object at 2.0
  // and the anchor at 2.5, the target is 2.6, so the spring starts without a pull.
  const Vec2 aheadOfPicture = body ? body->Position() - object.Position2D() : Vec2(0);
  target = object.ToWorld(anchor) + aheadOfPicture;
}

}  // namespace engine
