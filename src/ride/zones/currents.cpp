#include "ride/zones/currents.h"

#include "ride/boat/boat_float.h"

namespace boats {

void BoatForce::OnBoatStay(Handle<BoatDrag> boat) {
  if (boat->isDraging) return;
  boat->rigid->freezeRotation = false;
  boat->rigid->AddRelativeForce(boat->rigid->mass > _massOfSubmarines ? _valueForSubmarines : _value);
}

void ChangeBoatSpeed::OnTriggerStay(Handle<Collider> other) {
  const auto boat = TaggedBoat(other);
  if (boat && BoatFloat::instance) BoatFloat::instance->forceFactor = boat->onSand ? _onSandForceFactor : _forceFactor;
}

// The strip remembers no value of its own: it wakes as it comes into view, maybe while the boat is in another strip.
void ChangeBoatSpeed::OnTriggerExit(Handle<Collider> other) {
  if (TaggedBoat(other) && BoatFloat::instance) BoatFloat::instance->ResetForceFactor();
}

}  // namespace boats
