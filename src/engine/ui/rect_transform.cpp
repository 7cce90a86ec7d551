/*
 * A rectangle is derived on demand from its anchors, its size beyond them and its parent's
 * rectangle, while its place is the object's own local position. The anchor point last used is
 * remembered, so that a move of the anchors can be carried over to the position. Screen queries go
 * through the canvas above the object, which must exist.
 */
#include "engine/ui/rect_transform.h"

#include <array>

#include "engine/render/mesh.h"
#include "engine/ui/canvas.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  const Object parent = object.Parent();
  const Handle<RectTransform> rect = parent ? parent.Get<RectTransform>() : nullptr;
  // Without a parent rectangle, the anchors all fall on the parent's origin and add nothing to the
  // size.
  return rect ? rect->LocalRect() : Rect{Vec2(0), Vec2(0)};
}

Vec2 RectTransform::Size() const {
  return anchorMin == anchorMax ? sizeDelta : ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  const Rect parent = ParentRect();
  const Vec2 anchorPoint = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
  // AnchoredPosition still measures from the old anchor point here, so it must be read before that
  // is replaced. Nothing is written when neither has changed.
  if (anchorPoint == _anchorPoint && position == AnchoredPosition()) return;
  _anchorPoint = anchorPoint;
  object.SetLocalPosition(anchorPoint + position);
}

void RectTransform::Place(Vec2 anchor, Vec2 position) {
  anchorMin = anchorMax = anchor;
  SetAnchoredPosition(position);
}

void RectTransform::Stretch(float margin) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  // A margin of 10 in a parent 300 wide leaves 280.
  sizeDelta = Vec2(-2 * margin);
  // The pivot sits off its anchor point by the margin at pivot 0, by nothing at 0.5 and by minus
  // the margin at 1.
  SetAnchoredPosition(margin * (1.f - 2.f * pivot));
}

Rect RectTransform::ScreenRect() const {
  const Handle<Canvas> canvas = object.GetInParent<Canvas>();
  const Rect rect = LocalRect();
  std::array corners{rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
  // All four corners are needed, since a turned rectangle may have its extremes at any of them.
  for (Vec2& corner : corners) corner = canvas->WorldToScreen(object.ToWorld(corner));
  return BoundsOf(corners);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  return object.ToLocal(object.GetInParent<Canvas>()->ScreenToWorld(screen));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  const Vec3 scale = object.WorldScale();
  // A scale of zero cannot be inverted, so the test comes before ScreenToLocal, and a collapsed
  // object contains nothing.
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screen));
}

Handle<RectTransform> AddRect(Object parent, std::string name, Vec2 size, Vec2 position) {
  const Object child = parent ? parent.AddChild(std::move(name)) : Object::Create(std::move(name));
  const auto rect = child.Add<RectTransform>();
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(position);
  return rect;
}

Handle<RectTransform> AddStretchedRect(Object parent, std::string name, float margin) {
  // The size is only a placeholder, which Stretch overwrites.
  const auto rect = AddRect(parent, std::move(name), Vec2(0));
  rect->Stretch(margin);
  return rect;
}

}  // namespace engine
