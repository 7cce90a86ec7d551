#pragma once

#include "common/prelude.h"
#include "shell/touch/drag_touchable.h"

namespace boats {

// Lets a finger take its parent by a further collider, which zones must not mistake for the parent's own.
class DragRelay : public Component, public IDragTouchable {
 public:
  void OnTouchBegan(Vec3 point, int touchId) override { _owner->OnTouchBegan(point, touchId); }
  void OnTouchMoved(Vec3 point, int touchId) override { _owner->OnTouchMoved(point, touchId); }
  void OnTouchEnded(Vec3 point, int touchId) override { _owner->OnTouchEnded(point, touchId); }
  void OnClick() override { _owner->OnClick(); }
  bool IsEnabled() override { return _owner->IsEnabled(); }

  void OnCreate() override { _owner = object.Parent().Get<IDragTouchable>(); }

 private:
  Handle<IDragTouchable> _owner;
};

}  // namespace boats
