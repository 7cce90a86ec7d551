/*
 * Passes a component's requests on to what keeps the state: Lifecycle for hooks and destruction,
 * Routines for routines, DelayedCalls for timed calls.
 */
#include "engine/scene/component.h"

#include "engine/scene/delayed_calls.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  if (!enabled) {
    // Before creation there is nothing to wake: Lifecycle creates the component when its object
    // becomes active, and its Enable then reads the flag set above.
    Lifecycle::Disable(*this);
  } else if (_created) {
    Lifecycle::Wake({this});
  }
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }
void Component::DestroyNow() { Lifecycle::DestroyNow(*this); }

RoutineId Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId routine) { Routines::Stop(routine); }
void Component::StopAllRoutines() { Routines::StopAll(*this); }

void Component::CallLater(std::string_view name, float delay, std::function<void()> call) {
  // The call is tied to this component's life, so it is dropped once that ends, and no interval
  // means that it runs once.
  DelayedCalls::Add(Life(), name, delay, std::nullopt, std::move(call));
}

void Component::CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
  DelayedCalls::Add(Life(), name, delay, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name) { DelayedCalls::Cancel(Life(), name); }
void Component::CancelAllCalls() { DelayedCalls::Cancel(Life(), std::nullopt); }

void SendToComponents(Object object, const std::function<void(Component&)>& call) {
  if (object) Lifecycle::Broadcast(object.Components(), call);
}

}  // namespace engine
