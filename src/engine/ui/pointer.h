#pragma once

#include "engine/scene/object.h"

namespace engine {

// Places are screen pixels.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
};

// For an enabled component on a UI object or on an object with a collider. A finger's events go to the nearest object
// with such components at or above what it hits. There is no hovering: a finger enters when it lands and exits when it
// lifts.
class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown, wherever and however the press ends.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the finger lifted over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// Found in the same way. A drag that begins takes the finger from a pressed object below, which then gets no click.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  // In each frame in which the finger moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace engine
