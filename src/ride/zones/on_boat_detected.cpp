/*
 * Records whether the boat is inside and adjusts the box before raising the matching event, so
 * listeners find boatIn already updated.
 */
#include "ride/zones/on_boat_detected.h"

namespace boats {
namespace {

constexpr float kWidening = 1.1f;

}  // namespace

void OnBoatDetected::OnCreate() {
  _box = object.Get<BoxCollider>();
  if (_box) _boxWidth = _box->size.x;
}

void OnBoatDetected::OnBoatEnter(Handle<BoatDrag>) {
  SetBoatIn(true);
  _onBoatEnter.Raise();
}

void OnBoatDetected::OnBoatExit(Handle<BoatDrag>) {
  SetBoatIn(false);
  _onBoatExit.Raise();
}

void OnBoatDetected::SetBoatIn(bool inside) {
  boatIn = inside;
  // Computed from the stored width, so repeated visits do not add up: 10 becomes 11, then 10
  // again.
  if (_boxSizing) _box->size.x = _boxWidth * (inside ? kWidening : 1);
}

}  // namespace boats
