#pragma once

#include "common/prelude.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer.h"
#include "shell/touch/touch_target.h"
#include "shell/touch/world_touch.h"

// Plainer ways to move a part than DragShipSide. The boatyard uses neither.
namespace boats {

// Follows the UI's pointer.
class DragShipSail : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    _offset = object.Position2D() - ScreenToWorld(event.position);
  }
  void OnDrag(const PointerEvent& event) override { object.SetPosition(ScreenToWorld(event.position) + _offset); }

 private:
  Vec2 _offset{0};
};

// Goes to its place at a tap, once someone has registered it with the dispatcher.
class ShipsSideSelect : public Component, public ITouchTarget {
 public:
  static constexpr float kSeconds = 0.2f;

  bool TouchBegan(Vec2, int) override { return true; }
  void TouchClick(Vec2, int) override { Tweens::Move(object, _shipSide.Position(), kSeconds); }

  Object _shipSide;
};

}  // namespace boats
