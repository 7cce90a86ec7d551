/*
 * Narrows trigger callbacks down to the launched boat: BoatDetection compares the collider's
 * object with that of BoatDrag::instance and forwards matches to virtual hooks. Other colliders
 * are dropped, as is everything while no instance is set.
 */
#include "ride/zones/boat_detection.h"

#include "common/constants_boat.h"

namespace boats {
namespace {

bool IsLaunchedBoat(Handle<Collider> collider) {
  return BoatDrag::instance && collider->object == BoatDrag::instance->object;
}

}  // namespace

void BoatDetection::OnCreate() { object.Get<Collider>()->isTrigger = true; }

void BoatDetection::OnTriggerEnter(Handle<Collider> other) {
  if (IsLaunchedBoat(other)) OnBoatEnter(BoatDrag::instance);
}

void BoatDetection::OnTriggerStay(Handle<Collider> other) {
  if (IsLaunchedBoat(other)) OnBoatStay(BoatDrag::instance);
}

void BoatDetection::OnTriggerExit(Handle<Collider> other) {
  if (IsLaunchedBoat(other)) OnBoatExit(BoatDrag::instance);
}

// The result can be null even for a tagged collider, when no boat is launched, so callers must
// test it.
Handle<BoatDrag> TaggedBoat(Handle<Collider> collider) {
  return collider->object.HasTag(ConstantsBoat::boatTag) ? BoatDrag::instance : nullptr;
}

}  // namespace boats
