#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderLink;
class Rigidbody;

// A shape in its object's frame: it follows the object's scale, rotation and mirroring. It belongs to the nearest
// Rigidbody on or above its object; without one it is scenery, which code may still move. The fields may be written at
// any time.
//
// A trigger meets every collider of another body, when at least one of the two has a Rigidbody that is not static.
// Contacts are reported after the step, to the objects of the two colliders and of their bodies.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  Vec2 offset{0};
  float friction = 0.4f;
  float bounciness = 0;
  LayerMask collidesWith = kAllLayers;  // A solid contact needs each side's layer in the other's mask.
  bool oneWay = false;                  // Solid only to what comes down onto it.

  Handle<Rigidbody> Body() const;
  // In the world, as the object stands now; both also work while the collider is off.
  Rect Bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;

  // As of the last step. Touching is a solid contact or a trigger's overlap; Contacts lists the solid ones.
  bool IsTouching(Handle<Collider> other) const;
  std::vector<Collision> Contacts() const;

  void IgnoreCollision(Handle<Collider> other, bool ignore = true);
  bool Ignores(const Collider& other) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  // A circle of the radius about its one point, an open chain of edges, or a filled outline.
  struct Shape {
    enum class Kind { Circle, Chain, Outline } kind = Kind::Outline;
    std::vector<Vec2> points;
    float radius = 0;

    Shape Transformed(const Mat4& matrix, Vec2 offset) const;
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool operator==(const Shape&) const = default;
  };
  // Overwrites the shape with this collider's, without the offset.
  virtual void Describe(Shape& shape) const = 0;
  // For the engine. None while the collider is off.
  ColliderLink* Link() const { return _link.get(); }

 private:
  std::unique_ptr<ColliderLink> _link;
  std::vector<Handle<Collider>> _ignored;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1};
  void Describe(Shape& shape) const override;
};

// Stays round under an uneven scale, of which it takes the larger.
class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  void Describe(Shape& shape) const override;
};

// Rounded at the two ends of its longer side.
class CapsuleCollider : public Collider {
 public:
  Vec2 size{1, 2};
  void Describe(Shape& shape) const override;
};

// Any outline that does not cross itself, concave or not, in either winding.
class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points;
  void Describe(Shape& shape) const override;
};

// An open line, solid from both sides.
class EdgeCollider : public Collider {
 public:
  std::vector<Vec2> points;
  void Describe(Shape& shape) const override;
};

// Shorthands for recipes.
Handle<BoxCollider> AddBox(Object object, Vec2 size, Vec2 offset = Vec2(0));
Handle<CircleCollider> AddCircle(Object object, float radius, Vec2 offset = Vec2(0));
Handle<PolygonCollider> AddPolygon(Object object, std::vector<Vec2> points);
Handle<BoxCollider> AddBoxTrigger(Object object, Vec2 size, Vec2 offset = Vec2(0));
Handle<CircleCollider> AddCircleTrigger(Object object, float radius, Vec2 offset = Vec2(0));

}  // namespace engine
