#pragma once

#include "ride/zones/boat_detection.h"

namespace boats {

// A current: it drives a boat that no finger holds, along the boat's own axes.
class BoatForce : public BoatDetection {
 public:
  Vec2 _value{0, 1};
  Vec2 _valueForSubmarines{0, 1};
  float _massOfSubmarines = 2;  // Any heavier boat counts as one.

  void OnBoatStay(Handle<BoatDrag> boat) override;
  void OnBoatExit(Handle<BoatDrag> boat) override { boat->rigid->freezeRotation = true; }
};

// A speed strip: the water push is stronger inside it.
class ChangeBoatSpeed : public Component {
 public:
  float _forceFactor = 120;
  float _onSandForceFactor = 200;

  void OnTriggerStay(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;
};

}  // namespace boats
