#pragma once

#include "ride/boat/boat_drag.h"

namespace boats {

// Lets a finger take the boat by its sail or cabin, whose collider the zones must not mistake for a second boat.
class BoatGrip : public Component, public IDragTouchable {
 public:
  void OnTouchBegan(Vec3 point, int touchId) override { _boat->OnTouchBegan(point, touchId); }
  void OnTouchMoved(Vec3 point, int touchId) override { _boat->OnTouchMoved(point, touchId); }
  void OnTouchEnded(Vec3 point, int touchId) override { _boat->OnTouchEnded(point, touchId); }
  void OnClick() override { _boat->OnClick(); }
  bool IsEnabled() override { return _boat->IsEnabled(); }

  void OnCreate() override { _boat = object.GetInParent<BoatDrag>(); }

 private:
  Handle<BoatDrag> _boat;
};

}  // namespace boats
