/*
 * Ties a collider to the physics world while it is enabled and answers questions about its place
 * and touches. Shape queries build the world outline afresh from Describe at each call, so they
 * need no link; touch queries read what the last step recorded.
 */
#include "engine/physics/collider.h"

#include "engine/physics/solver/collider_link.h"

namespace engine {
namespace {

Collider::Shape WorldShapeOf(const Collider& collider) {
  Collider::Shape shape;
  collider.Describe(shape);
  return shape.Transformed(collider.object.WorldMatrix(), collider.offset);
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
  // The link comes before the registration, because the step calls Link()->Push() on each
  // registered collider without a null check. OnDisable undoes the two in reverse.
  _link = std::make_unique<ColliderLink>(*this);
  PhysicsWorld::Get().colliders.Add(this);
}

void Collider::OnDisable() {
  PhysicsWorld::Get().colliders.Remove(this);
  _link.reset();
  PhysicsWorld::Get().touches.Forget(*this);
}

void Collider::OnParentChanged() {
  if (_link && _link->Body() != Body().Get()) _link->Detach();
}

Handle<Rigidbody> Collider::Body() const {
  for (Object holder = object; holder; holder = holder.Parent()) {
    const auto body = holder.Get<Rigidbody>();
    // A body that is switched off has no link and is passed over, so the collider falls to the
    // next enabled body further up.
    if (body && body->Link()) return body;
  }
  return {};
}

Rect Collider::Bounds() const {
  const Shape shape = WorldShapeOf(*this);
  // A polygon or edge without points has nothing to measure, and Shape::Bounds would throw on it.
  return shape.points.empty() ? Rect::Around(object.Position2D(), Vec2(0)) : shape.Bounds();
}

bool Collider::OverlapPoint(Vec2 worldPoint) const { return WorldShapeOf(*this).Contains(worldPoint); }

bool Collider::IsTouching(Handle<Collider> other) const {
  return other && PhysicsWorld::Get().touches.AreTouching(*this, *other);
}

std::vector<Collision> Collider::Contacts() const { return PhysicsWorld::Get().touches.ContactsOf(*this); }

void Collider::IgnoreCollision(Handle<Collider> other, bool ignore) {
  // Dead handles go too, and dropping `other` first keeps it from being listed twice.
  std::erase_if(_ignored, [&](const Handle<Collider>& held) { return !held || held == other; });
  if (ignore) _ignored.push_back(other);
  if (_link) _link->Detach();  // The solver asks about a pair only when it first meets it.
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::any_of(_ignored, [&](const Handle<Collider>& held) { return held == &other; });
}

}  // namespace engine
