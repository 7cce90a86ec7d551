/*
 * Holds at most one toy at a spot. OnTriggerEnter only notes a touched toy in _entered; OnFrame
 * waits until the finger lifts and then gives it to DropIn, which AutoFill calls directly with a
 * fresh copy. _dropped stays set until OnTriggerExit or MakeDroppedNull clears it, and while it is
 * set no other toy is taken.
 */
#include "minigames/holders/drop_to_island.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/holders/held_toy.h"
#include "ride/cargo/object_drag.h"

namespace boats {
namespace {

constexpr float _dropInScale = 0.8f;
constexpr float kSwitchOffDelay = 0.25f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kHopHeight = 0.4f;

}  // namespace

void DropToIsland::OnFirstFrame() {
  AutoFill();
  CallLater("SwitchOff", kSwitchOffDelay, [this] { SetEnabled(false); });
}

void DropToIsland::AutoFill() {
  if (_dropped || !_autoFillPrefab) return;
  const Object toy = MakeAwake(_autoFillPrefab, object.Parent());
  // Set before DropIn, which then turns the toy without a tween and does not raise onDropIn.
  instant = true;
  DropIn(toy.Get<ObjectDrag>());
}

void DropToIsland::OnFrame() {
  if (!_droppalbe || !_entered || _entered->IsTouching()) return;
  // Emptied before the checks, so a toy that is refused here must enter the trigger again under a
  // finger.
  const auto toy = std::exchange(_entered, nullptr);
  if (!toy->isDroppedToBoat && !toy->IsEating()) DropIn(toy);
}

void DropToIsland::OnTriggerEnter(Handle<Collider> other) {
  if (_dropped || other->object.Name().find(_dropFilter) == std::string::npos) return;
  const auto toy = other->object.Get<ObjectDrag>();
  if (!toy || !toy->IsTouching()) return;
  _entered = toy;
  instant = false;
}

void DropToIsland::OnTriggerExit(Handle<Collider> other) {
  const auto toy = other ? other->object.Get<ObjectDrag>() : nullptr;
  if (!toy) return;
  if (toy == _entered) _entered = nullptr;
  // A toy that was tapped into the boat, or lifted and let fall, has left too.
  if (toy != _dropped || !(toy->IsTouching() || HasLeft())) return;
  _dropped = nullptr;
  if (toy->isDroppedToBoat) return;  // The boat sizes its cargo and keeps it from being culled.
  toy->SetScale(1, kSettleSeconds);
  SetCulling(toy->object, true);
}

void DropToIsland::DropIn(Handle<ObjectDrag> toy) {
  if (_dropped) return;
  _dropped = toy;
  const Object thing = toy->object;
  thing.SetParent(object);
  SetLocalPositionZ(thing, 0);
  MarkOnIsland(thing);
  StopCulling(thing);
  toy->Stop();
  // ObjectsDestroyField removes a leaving toy only while this flag is set, so a toy placed here is
  // spared.
  toy->willDestroy = false;
  Tweens::Kill(thing);
  Tweens::LocalRotate(thing, _angle, instant ? 0 : kTurnSeconds);
  if (_align) Tweens::LocalJump(thing, Vec3(0), kHopHeight, 1, kSettleSeconds);
  toy->SetScale(_dropInScale, kSettleSeconds);
  toy->SetActive(true);
  toy->SetOrder(_dropInOrder);
  if (!instant) onDropIn.Raise();
}

// Goes by the parent alone, and needs _dropped to be set, which both callers make sure of first.
bool DropToIsland::HasLeft() const { return _dropped->object.Parent() != object; }

void DropToIsland::MakeDroppedNull() {
  if (_dropped && (HasLeft() || !instant)) _dropped = nullptr;
}

}  // namespace boats
