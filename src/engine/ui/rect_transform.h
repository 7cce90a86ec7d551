#pragma once

#include "engine/scene/component.h"

namespace engine {

// Places in a parent's rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

// The rectangle of a UI object, in canvas units. Its pivot stands on the object's position, which may be tweened like
// any other; when the anchors move, as in a resize, the position moves with them.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};  // Fractions of the parent's rectangle.
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};     // A fraction of its own.
  Vec2 sizeDelta{100};  // The size beyond the span of the anchors.
  Vec2 drawScale{1};    // Scales how it and its children are drawn, but not where they take touches.

  Vec2 Size() const;
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }
  Rect LocalRect() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(object.LocalPosition()) - _anchorPoint; }
  void SetAnchoredPosition(Vec2 position);
  // Pins it to one point of the parent.
  void Place(Vec2 anchor, Vec2 position);
  // Fills the parent but for a margin.
  void Stretch(float margin = 0);

  // The upright box round it, in screen pixels.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // The canvas calls this every frame.
  void FollowAnchors() { SetAnchoredPosition(AnchoredPosition()); }

 private:
  Rect ParentRect() const;

  Vec2 _anchorPoint{0};
};

// A new child with a rectangle, anchored to its parent's centre.
Handle<RectTransform> AddRect(Object parent, std::string name, Vec2 size, Vec2 position = {0, 0});
// A new child that fills its parent.
Handle<RectTransform> AddStretchedRect(Object parent, std::string name, float margin = 0);

}  // namespace engine
