#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

// Lets a finger drag `content`, a child of its object, along one axis. The object needs a raycast target, and a
// RectMask if the content is to be cut off. Lengths are canvas units.
class ScrollView : public Component, public DragHandler {
 public:
  Handle<RectTransform> content;
  Axis axis = Axis::Horizontal;
  bool bounded = true;              // Past its ends the content gives way and springs back.
  float decelerationRate = 0.135f;  // The share of its speed that is left after a second of coasting.
  float velocity = 0;
  // In each frame in which the content moved, whatever moved it, and in the frame in which a drag ends.
  Event<> onValueChanged;

  // 0 with the content's left or bottom edge at the view's, 1 with the opposite ones together; not clamped.
  float NormalizedPosition() const;
  // Also stops the coasting.
  void SetNormalizedPosition(float position);
  bool IsDragged() const { return _finger >= 0; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  float Along(Vec2 vector) const { return vector[static_cast<int>(axis)]; }
  // How far the content's lower edge lies before the view's, and the most that this may be.
  float Offset() const;
  float Range() const;
  void SetOffset(float offset);
  float Overshoot(float offset) const;
  void Coast(float seconds);

  int _finger = -1;
  float _dragOffset = 0;
  float _lastOffset = 0;
  bool _justReleased = false;
};

// Keeps the children of the content of the ScrollView on its object in a loop: each is moved by whole laps to wherever
// is nearest the view. The content's size and the order of its children stay as they are, so the normalized position
// simply runs on past 0 and 1.
class EndlessScroll : public Component {
 public:
  // Once the children stand evenly spaced in their order; again whenever they are laid out anew.
  void Init();

  void OnLateFrame() override;

 private:
  Handle<ScrollView> _view;
  float _lap = 0;
};

}  // namespace engine
