/*
 * Keeps local poses as the source and derives world poses from them on demand. A setter for a
 * world value turns it into a local one, and Change stores it and marks the node and all below it
 * as moved. The next read of a world value recalculates matrix and rotation, ancestors first, and
 * clears the mark. Turns are stored as Euler angles in degrees and become quaternions only for the
 * calculation.
 */
#include "engine/scene/node.h"

namespace engine {
namespace {

float DivideOrZero(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

// Step by step and not by the inverse matrix, which an object scaled to nothing does not have.
Vec3 WorldToLocal(const Node* node, Vec3 point) {
  if (!node) return point;
  // The ancestors are undone first, then this node's offset, turn and scale, the reverse of how
  // its matrix applies them. For an unturned root at x 10 with scale 2, 14 gives (14 - 10) / 2 =
  // 2. An axis scaled to 0 gives 0.
  point = WorldToLocal(node->parent, point) - node->localPosition;
  if (node->localEuler != Vec3(0)) point = glm::conjugate(FromEuler(node->localEuler)) * point;
  const Vec3 scale = node->localScale;
  return {DivideOrZero(point.x, scale.x), DivideOrZero(point.y, scale.y), DivideOrZero(point.z, scale.z)};
}

void Change(Node& node, Vec3& field, Vec3 value) {
  // An unchanged value leaves the cached poses and versions of the whole subtree valid.
  if (field == value) return;
  field = value;
  node.MarkMoved();
}

// Under a parent that is flipped by its scale, a child's turn shows the other way round.
Quat SeenThroughFlips(Quat local, const Node* parent) {
  Vec3 flips(1);
  for (; parent; parent = parent->parent) {
    flips *= Vec3(Sign(parent->localScale.x), Sign(parent->localScale.y), Sign(parent->localScale.z));
  }
  // With one ancestor flipped in x, flips is (-1, 1, 1), so y and z change sign and a turn of 30
  // degrees about z shows as -30. For scales other than 0, applying this twice gives the turn
  // back, so SetRotation can use it for the way back.
  return {local.w, local.x * flips.y * flips.z, local.y * flips.x * flips.z, local.z * flips.x * flips.y};
}

}  // namespace

// The early return relies on a rule: a node's mark is cleared only after its ancestors' marks, so
// nothing below a marked node is unmarked.
void Node::MarkMoved() {
  if (_moved) return;  // Then so are all below it.
  _moved = true;
  for (Node* child : children) child->MarkMoved();
}

void Node::UpdateWorldPose() {
  const bool turned = localEuler != Vec3(0);
  const Quat rotation = turned ? FromEuler(localEuler) : Quat(1, 0, 0, 0);
  Mat4 local = turned ? glm::mat4_cast(rotation) : Mat4(1);
  // The columns are the node's axes, so this applies the scale before the turn.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vec4(localPosition, 1);

  if (parent) {
    // WorldMatrix() brings the parent up to date, which is why its _worldRotation can be read
    // directly afterwards.
    _worldMatrix = parent->WorldMatrix() * local;
    _worldRotation = turned ? parent->_worldRotation * SeenThroughFlips(rotation, parent) : parent->_worldRotation;
  } else {
    _worldMatrix = local;
    _worldRotation = rotation;
  }
  _moved = false;
  // Counts recalculations, not moves: three moves between two readings raise it by one.
  ++_poseVersion;
}

Vec3 Object::Position() const { return _node->WorldMatrix()[3]; }
void Object::SetPosition(Vec3 position) const { SetLocalPosition(WorldToLocal(_node->parent, position)); }
void Object::SetPosition(Vec2 position) const { SetPosition(Vec3(position, Position().z)); }

Vec3 Object::LocalPosition() const { return _node->localPosition; }
void Object::SetLocalPosition(Vec3 position) const { Change(*_node, _node->localPosition, position); }
void Object::SetLocalPosition(Vec2 position) const { SetLocalPosition(Vec3(position, LocalPosition().z)); }

Vec3 Object::LocalScale() const { return _node->localScale; }
void Object::SetLocalScale(Vec3 scale) const { Change(*_node, _node->localScale, scale); }
void Object::SetLocalScale(Vec2 scale) const { SetLocalScale(Vec3(scale, LocalScale().z)); }

Vec3 Object::WorldScale() const {
  Vec3 scale(1);
  for (const Node* node = &*_node; node; node = node->parent) scale *= node->localScale;
  return scale;
}

// A turn of 270 reads as -90.
float Object::Angle() const { return DeltaAngle(0, Euler().z); }
void Object::SetAngle(float degrees) const { SetEuler(Vec3(Vec2(Euler()), degrees)); }
float Object::LocalAngle() const { return DeltaAngle(0, _node->localEuler.z); }
void Object::SetLocalAngle(float degrees) const { SetLocalEuler(Vec3(Vec2(_node->localEuler), degrees)); }

// A root answers from its stored angles, as a trip through a quaternion could return other angles
// for the same turn.
Vec3 Object::Euler() const { return _node->parent ? ToEuler(Rotation()) : LocalEuler(); }

void Object::SetEuler(Vec3 degrees) const {
  if (_node->parent) {
    SetRotation(FromEuler(degrees));
  } else {
    SetLocalEuler(degrees);
  }
}

Vec3 Object::LocalEuler() const {
  const Vec3 euler = _node->localEuler;
  // Wraps only what is returned: a stored 450 reads as 90, a stored -30 as 330.
  return {Repeat(euler.x, 360), Repeat(euler.y, 360), Repeat(euler.z, 360)};
}

void Object::SetLocalEuler(Vec3 degrees) const { Change(*_node, _node->localEuler, degrees); }

Quat Object::Rotation() const { return _node->WorldRotation(); }

void Object::SetRotation(Quat rotation) const {
  Node* parent = _node->parent;
  if (parent) rotation = SeenThroughFlips(glm::conjugate(parent->WorldRotation()) * rotation, parent);
  SetLocalEuler(ToEuler(glm::normalize(rotation)));
}

Vec2 Object::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec2 Object::Up() const { return Rotation() * Vec3(0, 1, 0); }
const Mat4& Object::WorldMatrix() const { return _node->WorldMatrix(); }
Vec3 Object::ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
Vec3 Object::ToLocal(Vec3 worldPoint) const { return WorldToLocal(&*_node, worldPoint); }
std::uint32_t Object::PoseVersion() const { return _node->PoseVersion(); }

}  // namespace engine
