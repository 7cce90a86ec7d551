/*
 * Lets an object inside a trigger ask to be handled as if it had just entered. The request is a
 * flag on the object, which enter and stay both use up.
 */
#include "shell/behaviours/r_trigger.h"

#include "engine/physics/collider.h"

namespace boats {
namespace {

bool TakeReenterRequest(Handle<Collider> collider) {
  const auto asker = collider->object.Get<ITriggerReenter>();
  return asker && std::exchange(asker->CanReenterTrigger, false);
}

}  // namespace

// A real entry uses up a waiting request, or the next stay would count as a second entry.
void RTrigger::OnTriggerEnter(Handle<Collider> other) { TakeReenterRequest(other); }

void RTrigger::OnTriggerStay(Handle<Collider> other) {
  // The call is virtual, so a subclass's own entry code runs again too.
  if (TakeReenterRequest(other)) OnTriggerEnter(other);
}

void ActivateTrigger::OnCreate() {
  object.Get<Collider>()->isTrigger = true;
  Activate(false);
}

void ActivateTrigger::OnTriggerEnter(Handle<Collider> other) {
  RTrigger::OnTriggerEnter(other);
  if (other->object == TrigObject) Activate(true);
}

void ActivateTrigger::OnTriggerExit(Handle<Collider> other) {
  if (other && other->object == TrigObject) Activate(false);
}

void ActivateTrigger::Activate(bool active) {
  for (const Object& target : _activateObjects) target.SetActive(active);
}

}  // namespace boats
