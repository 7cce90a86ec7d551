/*
 * Redraws the rope late in each frame as a quadratic curve from the object to its target, and
 * hides it without one.
 */
#include "ride/islands/island_rope.h"

#include "engine/render/line_renderer.h"

namespace boats {

void IslandRope::OnCreate() {
  _line = object.Get<LineRenderer>();
  _line->points.assign(_count, object.Position2D());
}

void IslandRope::OnLateFrame() {
  _line->SetEnabled(bool(target));
  if (!target) return;
  const Vec2 from = object.Position2D();
  const Vec2 to = target.Position2D();
  const Vec2 control = (from + to) / 2.f + Vec2(0, _offset);
  for (int i = 0; i < _count; ++i) {
    // Five points give t = 0, 0.25, 0.5, 0.75 and 1, so both ends are met.
    const float t = InverseLerp(0, _count - 1, i);
    _line->points[i] = Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
  }
}

}  // namespace boats
