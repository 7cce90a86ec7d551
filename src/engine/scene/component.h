#pragma once

#include <concepts>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Collision;

// A behaviour on an object. Override the hooks that you need; constructors do nothing but set defaults.
class Component : public Lifetime {
 public:
  virtual ~Component() = default;

  // When the object first becomes active, after its whole template is built and wired; also for a disabled component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first OnFrame or OnPhysicsStep.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  // After routines, tweens and animators, just before drawing.
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}

  // These reach every created component on an active object, enabled or not.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnResize() {}
  virtual void OnQuit() {}
  // The object or one of its ancestors got another parent.
  virtual void OnParentChanged() {}
  // A renderer on the object came into a camera's view, or left it.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnTriggerEnter(Handle<Collider> /*other*/) {}
  virtual void OnTriggerStay(Handle<Collider> /*other*/) {}
  virtual void OnTriggerExit(Handle<Collider> /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool ActiveAndEnabled() const { return _running; }
  bool Created() const { return _created; }
  // Its place in build order.
  std::uint64_t Serial() const { return _serial; }
  // Removes this component alone, at the end of the frame or at once.
  void Destroy();
  void DestroyNow();

  // Runs the routine up to its first wait. It stops when the object is deactivated or the component destroyed; on an
  // inactive object it does not start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

  // Delayed calls go on while the object is inactive and end with the component.
  void CallLater(std::string_view name, float delay, std::function<void()> call);
  void CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
  void CancelCalls(std::string_view name);
  void CancelAllCalls();

  // The object that carries this component.
  Object object;

 private:
  friend class Lifecycle;
  friend class Object;
  friend class Routines;

  std::uint64_t _serial = 0;
  unsigned _hooks = 0;
  int _routineCount = 0;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _dying = false;
};

// The hooks that run every frame are called only on components that override them.
enum Hook : unsigned { kFrameHook = 1, kLateFrameHook = 2, kPhysicsStepHook = 4 };

template <class T>
constexpr unsigned HooksOf() {
  using Inherited = void (Component::*)();
  constexpr bool noFrame = requires {
    { &T::OnFrame } -> std::same_as<Inherited>;
  };
  constexpr bool noLateFrame = requires {
    { &T::OnLateFrame } -> std::same_as<Inherited>;
  };
  constexpr bool noPhysicsStep = requires {
    { &T::OnPhysicsStep } -> std::same_as<Inherited>;
  };
  return (noFrame ? 0u : kFrameHook) | (noLateFrame ? 0u : kLateFrameHook) | (noPhysicsStep ? 0u : kPhysicsStepHook);
}

// Calls `call(Component&)`, guarded, on each created component of an active object. It may add and destroy components.
void SendToComponents(Object object, const std::function<void(Component&)>& call);

// The components that are a T.
template <class T>
std::vector<Handle<T>> HandlesOf(std::span<Component* const> components) {
  std::vector<Handle<T>> handles;
  for (Component* component : components) {
    if (T* match = dynamic_cast<T*>(component)) handles.emplace_back(match, component->Life());
  }
  return handles;
}

template <class T>
Handle<T> FirstHandleOf(std::span<Component* const> components) {
  for (Component* component : components) {
    if (T* match = dynamic_cast<T*>(component)) return {match, component->Life()};
  }
  return {};
}

// Searches over every loaded scene: too slow for each frame.
std::vector<Component*> AllComponents(Include include);

template <class T>
Handle<T> FindComponent(Include include = Include::ActiveOnly) {
  return FirstHandleOf<T>(AllComponents(include));
}

template <class T>
std::vector<Handle<T>> FindComponents(Include include = Include::ActiveOnly) {
  return HandlesOf<T>(AllComponents(include));
}

template <class T, class... Args>
Handle<T> Object::Add(Args&&... args) const {
  GetNode();  // Throws before anything is made.
  T* component = new T(std::forward<Args>(args)...);
  const Handle<T> handle(component);
  Attach(component, HooksOf<T>());
  return handle;
}

template <class T>
Handle<T> Object::Get() const {
  return FirstHandleOf<T>(Components());
}

template <class T>
Handle<T> Object::GetOrAdd() const {
  const Handle<T> present = Get<T>();
  return present ? present : Add<T>();
}

template <class T>
std::vector<Handle<T>> Object::GetAll() const {
  return HandlesOf<T>(Components());
}

template <class T>
Handle<T> Object::GetInChildren(Include include) const {
  return FirstHandleOf<T>(ComponentsInChildren(include));
}

template <class T>
std::vector<Handle<T>> Object::GetAllInChildren(Include include) const {
  return HandlesOf<T>(ComponentsInChildren(include));
}

template <class T>
Handle<T> Object::GetInParent() const {
  for (Object holder = *this; holder; holder = holder.Parent()) {
    if (const Handle<T> found = holder.Get<T>()) return found;
  }
  return {};
}

}  // namespace engine
