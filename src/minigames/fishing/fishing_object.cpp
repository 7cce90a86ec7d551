/*
 * Takes a catch from the slot to its end through a chain of hook moves, each starting the next
 * step when it completes. Meeting the hook takes the object out of the area's books and hangs it
 * on the hook, which is then pulled up. Junk falls from there; the rest swings over, jumps into
 * the boat and sheds this component to stay as cargo. Meanwhile the hook stays busy, and the last
 * step of either path frees it.
 */
#include "minigames/fishing/fishing_object.h"

#include "common/constants_boat.h"
#include "engine/tween/tweens.h"
#include "minigames/fishing/fishing_area_controller.h"
#include "minigames/fishing/fishing_draggable_hook.h"
#include "minigames/fishing/fishing_hero.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/cargo/object_drag.h"
#include "ride/islands/island.h"
#include "shell/camera/object_view.h"
#include "shell/sound/sound.h"
#include "shell/touch/touch_target_dispatcher.h"

namespace boats {
namespace {

constexpr int kTouchPriority = 12;
constexpr int kKindsOfFun = 2;
constexpr Vec2 kOnTheHook{-0.2f, -0.7f};
constexpr float kSlideSeconds = 0.25f;

}  // namespace

void FishingObject::OnCreate() {
  FishingPiece::OnCreate();
  _objectDrag = object.Get<ObjectDrag>();
  _objectView = object.Get<ObjectView>();
  _objectDrag->SetActive(false);
}

void FishingObject::OnEnable() { TouchTargetDispatcher::Register(this, kTouchPriority); }
void FishingObject::OnDisable() { TouchTargetDispatcher::Unregister(this); }

void FishingObject::OnFirstFrame() {
  if (const auto island = object.GetInParent<Island>()) island->onClose.Add(this, &FishingObject::DestroyOnClose);
}

void FishingObject::Initialize() {
  // A caught object has left its slot, and a reset would pull it back to its swimming pose.
  if (wasCaught) return;
  _currentSlot = object.GetInParent<FishingSlot>();
  _hook = FishingAreaController::instance->fishingHook;
  _fishingHero = FishingAreaController::instance->fishingHero;
  _objectDrag->Stop();
  // While it swims it is neither dragged nor handled as cargo; JumpIntoBoat switches both
  // components on.
  SetLooseComponents(false);
  ResetTransform();
}

void FishingObject::SetLooseComponents(bool enabled) {
  _objectDrag->SetEnabled(enabled);
  _objectView->SetEnabled(enabled);
}

void FishingObject::OnTriggerEnter(Handle<Collider> other) {
  // A name that merely contains the trigger's name is enough.
  if (other->object.Name().find(ConstantsBoat::fishingHookTrigger) == std::string::npos) return;
  // One catch for each cast: on its way up the hook may brush against other objects, and they stay
  // in their slots.
  if (wasCaught || _hook->hasCaught) return;
  FishingAreaController::instance->ChangeLineObjectsCounter(_currentSlot->lineIndex, -1);
  std::erase(FishingAreaController::instance->objectsPool, object);
  _currentSlot->fishingObject = nullptr;
  CatchObject();
}

void FishingObject::CatchObject() {
  // Ends the tapped flight or return first, as its completion would send the hook home empty or
  // free it with the catch still on.
  _hook->StopMovement();
  _hook->hasCaught = wasCaught = true;
  _hook->canCatch = false;
  object.SetParent(_hook->object);
  // The target is local to the hook, so the new parent must be set before this.
  Tweens::LocalMove(object, kOnTheHook, kSlideSeconds);
  // Listeners find the line's counter, the pool and the slot already updated, but the penalizing
  // or collecting count drops only after them.
  onCaught.Raise();
  if (_canPenalize) return PenalizePlayer();
  DropObject();
}

void FishingObject::PenalizePlayer() {
  --FishingAreaController::instance->penalizingObjectsCount;
  PullUp("Try", {this, &FishingObject::Fall});
}

void FishingObject::DropObject() {
  --FishingAreaController::instance->collectingObjectsCount;
  PullUp("Swing", {this, &FishingObject::SwingToBoat});
}

void FishingObject::PullUp(const char* heroTrigger, Action onComplete) {
  _fishingHero->SetTriggerAnimation(heroTrigger);
  // The tween alone moves the hook from here; kinematic, it is not pulled about by physics.
  _hook->ResetRigidbody(true);
  _hook->ResetPosition(_catchDuration, Ease::OutCubic, onComplete);
}

void FishingObject::Fall() {
  // Off the hook, so it no longer travels with it. wasCaught stays true: it cannot be caught
  // again, and DestroyOnClose removes it.
  object.SetParent({});
  _objectDrag->Play();
  _fishingHero->SetTriggerAnimation("Sad");
  _hook->ResetHook();
}

void FishingObject::SwingToBoat() {
  // Held off during the swing, and allowed again in JumpIntoBoat just before DropIn.
  if (DropToBoat::Instance) DropToBoat::Instance->canDropInOrDropOut = false;
  _fishingHero->SetTriggerAnimation("Caught");
  _hook->DropObject(_dropDuration, {this, &FishingObject::JumpIntoBoat});
}

void FishingObject::JumpIntoBoat() {
  if (!DropToBoat::Instance) return;
  DropToBoat::Instance->canDropInOrDropOut = true;
  DropToBoat::Instance->DropIn(_objectDrag, false, _dropDuration, _jumpPower);
  // From here the object belongs to the boat, and DestroyOnClose must spare it and remove only
  // this component.
  _isDropped = true;
  ResetComponents();
  // Set before the trigger, so that the number is there when "Fun" fires.
  _fishingHero->SetIntegerAnimation("Random", Random::Range(0, kKindsOfFun));
  _fishingHero->SetTriggerAnimation("Fun");
  _hook->rigid->SetKinematic(false);
  _hook->ResetPosition(_dropDuration, Ease::InOutSine, {this, &FishingObject::BecomeCargo});
}

void FishingObject::BecomeCargo() {
  _hook->sound->PlaySound();
  _hook->ResetHook();
  // Removes the component, not the object, which stays in the boat.
  Destroy();
}

void FishingObject::DestroyOnClose() {
  if (_isDropped) return Destroy();  // The hook's return, which would have removed this, has been stopped.
  // Caught but not yet in the boat, or fallen as junk: the whole object goes. One still in its
  // slot is left alone.
  if (wasCaught) object.Destroy();
}

}  // namespace boats
