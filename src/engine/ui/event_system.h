#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

struct Touch;

// Turns fingers into pointer and drag events. A scene has one; while it is disabled all UI input stops, and the fingers
// that it followed end without a click.
class EventSystem : public Component {
 public:
  int pixelDragThreshold = 10;

  // The newest one, enabled or not. May be none.
  static Handle<EventSystem> Current();
  // Whether a raycast target lies at that place of the screen.
  static bool IsOverUi(Vec2 screen);
  // What a finger there would hit: the topmost UI object, or else the nearest collider that a handler listens to.
  static Object Raycast(Vec2 screen);

  // For menus that are steered with keys; touches leave it alone.
  Object selected;

  // For the frame loop.
  static void RunFrame();

  void OnCreate() override;

 private:
  struct Finger {
    PointerEvent event;
    Object hovered;
    Object pressed;
    Object draggable;
    bool dragging = false;
  };

  void Follow(const Touch& touch);
  void Drag(Finger& finger) const;
  static void Hover(Finger& finger, Object target);
  static void Release(Finger& finger, bool mayClick);
  void ReleaseAll();

  std::map<int, Finger> _fingers;
};

}  // namespace engine
