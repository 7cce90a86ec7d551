/*
 * Fills and frees one spot on the ice through trigger callbacks. A penguin that enters while
 * touched becomes the candidate, the first stay after it is let go starts its hop, and only the
 * end of the hop makes it the occupant. Leaving the trigger drops the candidate, or vacates the
 * spot if it was the occupant.
 */
#include "minigames/penguins/penguin_drop.h"

#include "engine/physics/collider.h"
#include "minigames/penguins/penguin_drag.h"

namespace boats {

void PenguinDrop::DropInDefaultPenguin() {
  if (!_defaultPenguinDrag) return;
  SetTaken(true);
  _droppedPenguinDrag = _defaultPenguinDrag;
  _droppedPenguinDrag->DropToIsland(object);
}

void PenguinDrop::Vacate() {
  SetTaken(false);
  _droppedPenguinDrag = nullptr;
}

void PenguinDrop::SetTaken(bool taken) {
  _isDropped = taken;
  _enteredPenguinDrag = nullptr;
  onTaken.Raise(taken);
}

Handle<PenguinDrag> PenguinDrop::PenguinOf(Handle<Collider> collider) const {
  return collider->object.Name().starts_with(_penguin) ? collider->object.Get<PenguinDrag>() : nullptr;
}

void PenguinDrop::OnTriggerEnter(Handle<Collider> other) {
  const auto penguin = PenguinOf(other);
  if (!_isDropped && penguin && penguin->IsTouching()) _enteredPenguinDrag = penguin;
}

void PenguinDrop::OnTriggerStay(Handle<Collider> other) {
  // A copy, because SetTaken clears the field before the hop begins.
  const auto penguin = _enteredPenguinDrag;
  if (_isDropped || !penguin || penguin != PenguinOf(other) || penguin->IsTouching() || penguin->isDropped) return;
  SetTaken(true);
  // Taken from the start of the hop, so that no second penguin can enter as a candidate meanwhile.
  // The occupant is still null then, so an exit in mid-hop does not vacate the spot.
  penguin->DropToIslandWithAnimation(object, Action(this, [this, penguin] {
                                       _droppedPenguinDrag = penguin;
                                       onLanded.Raise();
                                     }));
}

void PenguinDrop::OnTriggerExit(Handle<Collider> other) {
  const auto penguin = PenguinOf(other);
  if (!penguin) return;
  if (penguin == _enteredPenguinDrag) _enteredPenguinDrag = nullptr;
  if (penguin != _droppedPenguinDrag) return;
  Vacate();
  penguin->DropOut();
}

}  // namespace boats
