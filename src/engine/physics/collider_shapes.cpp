/*
 * Turns each kind of collider into a circle, a chain or an outline, and does the geometry on that
 * common form. Describe gives the shape in the object's frame, Transformed brings it into the
 * world, and Bounds and Contains then work on the result.
 */
#include "engine/physics/collider.h"

namespace engine {
namespace {

using Kind = Collider::Shape::Kind;

// Seven corners make six steps of 30 degrees round each half circle.
constexpr int kCapsuleEndCorners = 7;

template <class T>
Handle<T> AsTrigger(Handle<T> collider) {
  collider->isTrigger = true;
  return collider;
}

// Sets all three fields, so nothing remains from a shape that was described into the same object
// before.
void Fill(Collider::Shape& shape, Kind kind, std::span<const Vec2> points, float radius = 0) {
  shape.kind = kind;
  shape.points.assign(points.begin(), points.end());
  shape.radius = radius;
}

}  // namespace

Collider::Shape Collider::Shape::Transformed(const Mat4& matrix, Vec2 offset) const {
  Shape result = *this;
  // The offset is added before the matrix, so it scales and turns with the object.
  for (Vec2& point : result.points) point = matrix * Vec4(point + offset, 0, 1);
  // The first two columns are the object's scaled axes. With a scale of 2 by 3, a radius of 0.5
  // becomes 1.5.
  result.radius *= std::max(Length(Vec2(matrix[0])), Length(Vec2(matrix[1])));
  return result;
}

Rect Collider::Shape::Bounds() const {
  // Needs at least one point: at(0) throws on an empty shape.
  Rect bounds{points.at(0), points.at(0)};
  for (Vec2 point : points) bounds = bounds.Union({point, point});
  return bounds.Grown(radius);
}

bool Collider::Shape::Contains(Vec2 point) const {
  if (kind == Kind::Circle) return Distance(point, points[0]) < radius;
  if (kind == Kind::Chain) return false;
  bool inside = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    // Counts the edges to the right of the point; an odd number means inside. An end exactly at
    // the point's height counts as below, so a corner shared by two edges is not counted twice,
    // and level edges are skipped before the division by their height.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

void BoxCollider::Describe(Shape& shape) const {
  const Vec2 half = size / 2.f;
  Fill(shape, Kind::Outline, std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

void CircleCollider::Describe(Shape& shape) const { Fill(shape, Kind::Circle, std::array{Vec2(0)}, radius); }

void CapsuleCollider::Describe(Shape& shape) const {
  const Vec2 axis = size.x > size.y ? Vec2(1, 0) : Vec2(0, 1);
  const float radius = std::min(size.x, size.y) / 2;
  // The middle of one round end. A size of 1 by 2 gives a radius of 0.5 and an end at (0, 0.5).
  const Vec2 end = axis * (std::max(size.x, size.y) / 2 - radius);
  std::array<Vec2, 2 * kCapsuleEndCorners> corners;
  for (int i = 0; i < kCapsuleEndCorners; ++i) {
    corners[i] = end + Rotated(axis * radius, 180.f * static_cast<float>(i) / (kCapsuleEndCorners - 1) - 90);
    // The other end is the first one mirrored through the centre, which also carries the outline
    // on in the same winding.
    corners[i + kCapsuleEndCorners] = -corners[i];
  }
  Fill(shape, Kind::Outline, corners);
}

void PolygonCollider::Describe(Shape& shape) const { Fill(shape, Kind::Outline, points); }
void EdgeCollider::Describe(Shape& shape) const { Fill(shape, Kind::Chain, points); }

Handle<BoxCollider> AddBox(Object object, Vec2 size, Vec2 offset) {
  const auto box = object.Add<BoxCollider>();
  box->size = size;
  box->offset = offset;
  return box;
}

Handle<CircleCollider> AddCircle(Object object, float radius, Vec2 offset) {
  const auto circle = object.Add<CircleCollider>();
  circle->radius = radius;
  circle->offset = offset;
  return circle;
}

Handle<PolygonCollider> AddPolygon(Object object, std::vector<Vec2> points) {
  const auto polygon = object.Add<PolygonCollider>();
  polygon->points = std::move(points);
  return polygon;
}

Handle<BoxCollider> AddBoxTrigger(Object object, Vec2 size, Vec2 offset) {
  return AsTrigger(AddBox(object, size, offset));
}

Handle<CircleCollider> AddCircleTrigger(Object object, float radius, Vec2 offset) {
  return AsTrigger(AddCircle(object, radius, offset));
}

}  // namespace engine
