#include "ride/zones/currents.h"

#include "ride/boat/boat_float.h"

namespace boats {

void BoatForce::OnBoatStay(Handle<BoatDrag> boat) {
  if (boat->isDraging) return;
  boat->rigid->freezeRotation = false;
  boat->rigid->AddRelativeForce(boat->rigid->mass > _massOfSubmarines ? _valueForSubmarines : _value);
}

void ChangeBoatSpeed::OnFirstFrame() {
  if (BoatFloat::instance) _initForceFactor = BoatFloat::instance->forceFactor;
}

void ChangeBoatSpeed::OnTriggerStay(Handle<Collider> other) {
  const auto boat = TaggedBoat(other);
  if (boat && _initForceFactor) BoatFloat::instance->forceFactor = boat->onSand ? _onSandForceFactor : _forceFactor;
}

void ChangeBoatSpeed::OnTriggerExit(Handle<Collider> other) {
  if (TaggedBoat(other) && _initForceFactor && BoatFloat::instance) BoatFloat::instance->forceFactor = *_initForceFactor;
}

}  // namespace boats
