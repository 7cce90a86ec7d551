#pragma once

#include <vector>

#include "common/prelude.h"
#include "shell/touch/drag_touchable.h"

namespace boats {

class ObjectDrag;

// The pile under the whirlpool. It freezes the toys that reach it, and gives the first finger the one that came last.
class ObjectDragPhysicsDisabler : public Component, public IDragTouchable {
 public:
  void OnTriggerStay(Handle<Collider> other) override;
  void OnDisable() override;

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override;
  bool IsEnabled() override { return Enabled(); }

  const std::vector<Handle<ObjectDrag>>& Stack() const { return tornadoStack; }

 private:
  bool isPlaceUnderTornadoInProgress() const { return bool(_placing); }
  bool IsBusy() const { return isTouchEndRoutineProcessing || isPlaceUnderTornadoInProgress(); }
  Routine PlaceUnderTornado(Handle<ObjectDrag> toy);
  Routine EndTouch(Vec3 point);

  std::vector<Handle<ObjectDrag>> tornadoStack;
  Handle<ObjectDrag> obj;  // Being pulled back.
  Handle<ObjectDrag> _placing;
  bool isClick = false;
  bool isTouchEndRoutineProcessing = false;
  int endedTouchId = -1;
};

}  // namespace boats
