#pragma once

#include "common/prelude.h"
#include "engine/ui/pointer.h"
#include "shell/touch/touch_target.h"

// Plainer ways to move a part than DragShipSide. The boatyard uses neither.
namespace boats {

// Follows the UI's pointer.
class DragShipSail : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Vec2 _offset{0};
};

// Goes to its place at a tap, once someone has registered it with the dispatcher.
class ShipsSideSelect : public Component, public ITouchTarget {
 public:
  bool TouchBegan(Vec2, int) override { return true; }
  void TouchClick(Vec2 position, int fingerId) override;

  Object _shipSide;
};

}  // namespace boats
