#pragma once

#include "common/prelude.h"

namespace boats {

// Setting the flag asks the trigger that the object is in to treat it as entering once more.
class ITriggerReenter {
 public:
  bool CanReenterTrigger = false;

 protected:
  ~ITriggerReenter() = default;
};

// A trigger that honours that request. A subclass overrides OnTriggerEnter and calls this one first.
class RTrigger : public Component {
 public:
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerStay(Handle<Collider> other) override;
};

// Keeps some objects on while one chosen object is inside.
class ActivateTrigger : public RTrigger {
 public:
  Object TrigObject;
  std::vector<Object> _activateObjects;

  void OnCreate() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

 private:
  void Activate(bool active);
};

}  // namespace boats
