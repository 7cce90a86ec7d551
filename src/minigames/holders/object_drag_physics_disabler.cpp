/*
 * Keeps a stack of frozen toys and passes the finger's events on to the newest one. A toy goes
 * from OnTriggerStay through PlaceUnderTornado onto the stack; OnTouchBegan pops it into obj, and
 * EndTouch delivers the release and the click and then frees it. While either routine runs, IsBusy
 * holds and blocks new placings and new grabs.
 */
#include "minigames/holders/object_drag_physics_disabler.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "minigames/holders/objects_down.h"
#include "ride/cargo/object_drag.h"

namespace boats {
namespace {

constexpr int kFirstFinger = 0;
constexpr float kSettleSeconds = 0.5f;
constexpr float kCentreSeconds = 0.5f;
constexpr float kFreeAgainSeconds = 0.51f;

void SetFrozen(Handle<ObjectDrag> toy, bool frozen) {
  toy->object.Get<Collider>()->SetEnabled(!frozen);
  frozen ? toy->Stop() : toy->Play();
  toy->rigid->simulated = !frozen;
}

void Free(Handle<ObjectDrag> toy) {
  if (!toy) return;
  toy->isUnderTornado = false;
  toy->SetActive(true);
}

}  // namespace

void ObjectDragPhysicsDisabler::OnTriggerStay(Handle<Collider> other) {
  const auto toy = PulledToy(other);
  if (!toy || IsBusy() || toy == obj || toy->isDroppedToBoat || toy->isUnderTornado) return;
  if (std::ranges::count(tornadoStack, toy) == 0) StartRoutine(PlaceUnderTornado(toy));
}

// Being culled stops the routines halfway.
void ObjectDragPhysicsDisabler::OnDisable() {
  // Both routines end here, so the toys they had in hand are freed and the busy flags cleared by
  // hand, or IsBusy would hold for good. Toys already in tornadoStack stay there, frozen.
  StopAllRoutines();
  Free(std::exchange(_placing, nullptr));
  Free(std::exchange(obj, nullptr));
  isTouchEndRoutineProcessing = false;
}

Routine ObjectDragPhysicsDisabler::PlaceUnderTornado(Handle<ObjectDrag> toy) {
  _placing = toy;
  toy->isUnderTornado = true;
  toy->SetActive(false);
  toy->touching = false;  // A finger may have brought it here, and its lifting now goes unheard.
  co_await Seconds(kSettleSeconds);

  _placing = nullptr;
  // During the wait the toy may have been destroyed or taken into the boat. Free accepts an empty
  // handle.
  if (!toy || toy->isDroppedToBoat || toy == obj) co_return Free(toy);
  Tweens::Kill(toy->object);
  Tweens::MoveX(toy->object, object.Position().x, kCentreSeconds);
  tornadoStack.push_back(toy);
  SetFrozen(toy, true);
}

void ObjectDragPhysicsDisabler::OnTouchBegan(Vec3 point, int touchId) {
  // A toy destroyed while stacked leaves an empty handle, which must go before back() is used
  // below.
  std::erase_if(tornadoStack, [](const auto& toy) { return !toy; });
  if (touchId != kFirstFinger || obj || IsBusy() || tornadoStack.empty()) return;
  obj = tornadoStack.back();
  tornadoStack.pop_back();
  SetFrozen(obj, false);
  obj->SetActive(true);
  obj->OnTouchBegan(point, kFirstFinger);
  isClick = false;
}

void ObjectDragPhysicsDisabler::OnTouchMoved(Vec3 point, int touchId) {
  if (touchId != kFirstFinger || !obj || IsBusy()) return;
  isClick = false;
  obj->OnTouchMoved(point, kFirstFinger);
}

// Also while another toy is being placed, or the finger's toy would never be let go.
void ObjectDragPhysicsDisabler::OnTouchEnded(Vec3 point, int touchId) {
  endedTouchId = touchId;
  if (touchId != kFirstFinger || !obj || isTouchEndRoutineProcessing) return;
  isClick = false;
  StartRoutine(EndTouch(point));
}

void ObjectDragPhysicsDisabler::OnClick() {
  // Only notes the click. EndTouch, which is waiting for the end of the frame, delivers it after
  // OnTouchEnded.
  if (obj && endedTouchId == kFirstFinger && !isPlaceUnderTornadoInProgress()) isClick = true;
}

Routine ObjectDragPhysicsDisabler::EndTouch(Vec3 point) {
  isTouchEndRoutineProcessing = true;
  co_await EndOfFrame();  // A click is reported after the end.
  if (obj) obj->OnTouchEnded(point, kFirstFinger);
  if (obj && isClick) obj->OnClick();
  // Until this passes, the toy still counts as under the tornado and OnTriggerStay leaves it
  // alone. If it is still inside the trigger after 0.51 s, it can be placed again.
  co_await Seconds(kFreeAgainSeconds);
  Free(std::exchange(obj, nullptr));
  isTouchEndRoutineProcessing = false;
}

}  // namespace boats
