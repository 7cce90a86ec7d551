#pragma once

#include "engine/core/math.h"

namespace engine {

// A flat transform: where the two axes and the origin land.
struct Affine {
  // What the camera sees of an object's matrix.
  static Affine From(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
  // Stretches one rectangle over another.
  static Affine Between(Rect from, Rect to) {
    const Vec2 scale = to.Size() / from.Size();
    return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
  }

  Vec2 ApplyToVector(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  // The upright box round the result.
  Rect Apply(Rect rect) const {
    const Vec2 size(std::abs(x.x * rect.Width()) + std::abs(y.x * rect.Height()),
                    std::abs(x.y * rect.Width()) + std::abs(y.y * rect.Height()));
    return Rect::Around(Apply(rect.Center()), size);
  }
  // The vector that ApplyToVector turns into this one; zero when the transform is flat.
  Vec2 UndoForVector(Vec2 vector) const {
    const float area = x.x * y.y - x.y * y.x;
    return area == 0 ? Vec2(0) : Vec2(vector.x * y.y - vector.y * y.x, x.x * vector.y - x.y * vector.x) / area;
  }
  // `inner` first.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
  }

  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};
};

}  // namespace engine
