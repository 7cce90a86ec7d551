/*
 * Creates Box2D joints for the engine's joint components and feeds them their current settings at
 * each push. Push does nothing without an own solver body, then takes one of two paths: a
 * TargetJoint becomes a mouse joint held by the world's ground body, and other joints link the own
 * body to the connected one or to a static peg. Connect runs only when the slot is empty or the
 * other body has changed, while the Tune functions run on each push. Box2D may empty the slot by
 * destroying a body, and a later push with both bodies present builds the joint anew.
 */
#include "engine/physics/solver/joint_link.h"

#include "engine/physics/solver/body_link.h"

namespace engine {
namespace {

b2Body* SolverBodyOf(Handle<Rigidbody> body) { return body && body->Link() ? &body->Link()->Solver() : nullptr; }

// The ends of a joint: A is the other body, B the own one.
struct Ends {
  b2Body* other;
  b2Body* own;
  b2Vec2 otherAnchor;  // In the world.
  b2Vec2 ownAnchor;
  bool collide;

  template <class Definition>
  Definition Define() const {
    Definition definition;
    definition.bodyA = other;
    definition.bodyB = own;
    definition.localAnchorA = other->GetLocalPoint(otherAnchor);
    definition.localAnchorB = own->GetLocalPoint(ownAnchor);
    definition.collideConnected = collide;
    return definition;
  }
  float Turn() const { return own->GetAngle() - other->GetAngle(); }
};

void SetSpan(b2DistanceJoint& joint, float length, float least, float most) {
  // The setters clamp against each other, so the old minimum is lowered first. Going from a rod of
  // 5 to one of 2, the maximum would otherwise stay at 5.
  joint.SetMinLength(0);
  joint.SetMaxLength(most);
  joint.SetMinLength(least);
  joint.SetLength(length);
}

void Tune(const SpringJoint& spring, b2DistanceJoint& joint) {
  SetSpan(joint, spring.distance.value_or(joint.GetLength()), 0, b2_maxFloat);
  float stiffness = 0, damping = 0;
  // Stiffness and damping depend on the masses of the two bodies, so they are worked out again at
  // each push.
  b2LinearStiffness(stiffness, damping, spring.frequency, spring.dampingRatio, joint.GetBodyA(), joint.GetBodyB());
  joint.SetStiffness(stiffness);
  joint.SetDamping(damping);
}

void Tune(const DistanceJoint& rod, b2DistanceJoint& joint) {
  // The joint holds its length to at least the slop. Without the same floor here, a distance of 0
  // would differ from it at every push and keep the body awake.
  const float length = std::max(rod.distance.value_or(joint.GetLength()), b2_linearSlop);
  if (length != joint.GetLength()) joint.GetBodyB()->SetAwake(true);
  SetSpan(joint, length, rod.maxDistanceOnly ? 0 : length, length);
}

void Tune(const HingeJoint& hinge, b2RevoluteJoint& joint) {
  joint.EnableLimit(hinge.limits.has_value());
  // Box2D needs the lower limit x to be no greater than y. The angles count from the pose in which
  // Connect made the hinge.
  if (hinge.limits) joint.SetLimits(hinge.limits->x * kDegToRad, hinge.limits->y * kDegToRad);
}

}  // namespace

void JointLink::Push() {
  b2Body* own = SolverBodyOf(_joint.object.Get<Rigidbody>());
  if (!own) return;
  if (const auto* target = dynamic_cast<TargetJoint*>(&_joint)) {
    PushTarget(*target, *own);
  } else {
    PushConnected(static_cast<ConnectedJoint&>(_joint), *own);
  }
}

void JointLink::PushTarget(const TargetJoint& joint, b2Body& own) {
  if (own.GetType() != b2_dynamicBody) return _slot.Release();
  if (!_slot.Get()) {
    b2MouseJointDef definition;
    definition.bodyA = PhysicsWorld::Get().ground;
    definition.bodyB = &own;
    definition.target = ToSolver(joint.object.ToWorld(joint.anchor));  // The first target is where it takes hold.
    _slot.Create(definition);
  }
  auto& spring = static_cast<b2MouseJoint&>(*_slot.Get());
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, joint.frequency, joint.dampingRatio, spring.GetBodyA(), &own);
  spring.SetStiffness(stiffness);
  spring.SetDamping(damping);
  spring.SetMaxForce(joint.maxForce);
  spring.SetTarget(ToSolver(joint.target));
}

void JointLink::PushConnected(const ConnectedJoint& joint, b2Body& own) {
  if (!joint.connectedBody) FollowParent();
  b2Body* other = joint.connectedBody ? SolverBodyOf(joint.connectedBody) : _peg.get();
  if (!other || other == &own) return _slot.Release();
  // Anchors and the reference angle are read only in Connect, so they hold for the life of the
  // solver's joint.
  if (!_slot.Get() || _slot.Get()->GetBodyA() != other) Connect(joint, own, *other);

  if (const auto* spring = dynamic_cast<const SpringJoint*>(&joint)) {
    Tune(*spring, static_cast<b2DistanceJoint&>(*_slot.Get()));
  } else if (const auto* rod = dynamic_cast<const DistanceJoint*>(&joint)) {
    Tune(*rod, static_cast<b2DistanceJoint&>(*_slot.Get()));
  } else if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    Tune(*hinge, static_cast<b2RevoluteJoint&>(*_slot.Get()));
  }
}

void JointLink::FollowParent() {
  if (!_peg) {
    const b2BodyDef still;
    _peg.reset(PhysicsWorld::Get().solver.CreateBody(&still));
  }
  const Object parent = _joint.object.Parent();
  const Vec2 place = parent ? parent.Position2D() : Vec2(0);
  // Teleport wakes the peg's neighbours, so a parent that stands still must not cause it, or the
  // joined body could never sleep.
  if (place != FromSolver(_peg->GetPosition())) PhysicsWorld::Teleport(*_peg, {place, 0});
}

void JointLink::Connect(const ConnectedJoint& joint, b2Body& own, b2Body& other) {
  const Vec2 ownAnchor = joint.object.ToWorld(joint.anchor);
  Vec2 otherAnchor = ownAnchor;
  if (joint.connectedAnchor) {
    // Without a connected body the anchor is in the parent's frame, or in the world when there is
    // no parent.
    const Object frame = joint.connectedBody ? joint.connectedBody->object : joint.object.Parent();
    otherAnchor = frame ? frame.ToWorld(*joint.connectedAnchor) : *joint.connectedAnchor;
  }
  const Ends ends{&other, &own, ToSolver(otherAnchor), ToSolver(ownAnchor), joint.collideConnected};

  if (dynamic_cast<const FixedJoint*>(&joint)) {
    auto weld = ends.Define<b2WeldJointDef>();
    weld.referenceAngle = ends.Turn();
    _slot.Create(weld);
  } else if (dynamic_cast<const HingeJoint*>(&joint)) {
    auto hinge = ends.Define<b2RevoluteJointDef>();
    hinge.referenceAngle = ends.Turn();
    _slot.Create(hinge);
  } else {
    // Springs and rods share this type, and the casts in PushConnected rely on the choice made
    // here.
    auto span = ends.Define<b2DistanceJointDef>();
    span.length = Distance(ownAnchor, otherAnchor);
    _slot.Create(span);
  }
}

}  // namespace engine
