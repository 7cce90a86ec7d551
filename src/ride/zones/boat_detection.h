#pragma once

#include "common/prelude.h"
#include "ride/boat/boat_drag.h"

namespace boats {

// A zone, the collider on its object, that reacts to the launched boat alone.
class BoatDetection : public Component {
 public:
  virtual void OnBoatEnter(Handle<BoatDrag> /*boat*/) {}
  virtual void OnBoatStay(Handle<BoatDrag> /*boat*/) {}
  virtual void OnBoatExit(Handle<BoatDrag> /*boat*/) {}

  // Makes the collider a trigger.
  void OnCreate() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerStay(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

 protected:
  BoatDetection() = default;
};

// For the zones that go by the collider's tag: the launched boat when the collider is a boat's, or else none.
Handle<BoatDrag> TaggedBoat(Handle<Collider> collider);

}  // namespace boats
