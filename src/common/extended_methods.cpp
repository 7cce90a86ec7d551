/*
 * Implements small stateless helpers for scene objects: delayed calls, position setters, a list
 * merge, and bulk removal or disabling of components and children. The single-axis setters read
 * the current position, swap in the new coordinate and write the whole back.
 */
#include "common/extended_methods.h"

#include "engine/physics/physics.h"

namespace boats {
inline namespace ExtendedMethods {
namespace {

// Looks at the dynamic type's mangled name, where GCC and Clang put a length before each
// namespace: engine::Rigidbody is N6engine9RigidbodyE and counts as the engine's, boats::Timer is
// N5boats5TimerE and counts as the game's.
bool IsGameBehaviour(const Component& component) {
  return std::string_view(typeid(component).name()).find("6engine") == std::string_view::npos;
}

}  // namespace

void Timeout(Handle<Component> behaviour, float time, std::function<void()> action) {
  // With a missing behaviour the action is dropped and never called.
  if (behaviour) behaviour->StartRoutine(TimeCoroutine(time, std::move(action)));
}

// Takes the action by value, so the coroutine's frame owns it through the wait.
Routine TimeCoroutine(float time, std::function<void()> action) {
  co_await Seconds(time);
  action();
}

void SetPositionX(Object object, float x) { object.SetPosition(WithX(object.Position(), x)); }
void SetPositionY(Object object, float y) { object.SetPosition(WithY(object.Position(), y)); }
void SetPositionZ(Object object, float z) { object.SetPosition(WithZ(object.Position(), z)); }
void SetPositionXY(Object object, float x, float y) { object.SetPosition(Vec2(x, y)); }
void SetPositionXY(Object object, Vec2 position) { object.SetPosition(position); }
void SetPositionXYZ(Object object, float x, float y, float z) { object.SetPosition(Vec3(x, y, z)); }
void SetLocalPositionX(Object object, float x) { object.SetLocalPosition(WithX(object.LocalPosition(), x)); }
void SetLocalPositionZ(Object object, float z) { object.SetLocalPosition(WithZ(object.LocalPosition(), z)); }
void SetLocalPositionXY(Object object, Vec2 position) { object.SetLocalPosition(position); }
void SetAngleZ(Object object, float z) { object.SetAngle(z); }

void SetVelocityX(Handle<Rigidbody> body, float x) { body->velocity.x = x; }

bool isNearlyEqual(float value, float number, float epsilon) {
  return number - epsilon <= value && value <= number + epsilon;
}

std::vector<std::string> Merge(std::vector<std::string> first, const std::vector<std::string>& second) {
  for (const std::string& item : second) {
    // Searching the growing list also drops repeats within `second`: {a, b} and {b, c, c} give {a,
    // b, c}. Repeats already in `first` stay.
    if (std::ranges::find(first, item) == first.end()) first.push_back(item);
  }
  return first;
}

void RemoveAllBehaviours(Object object) {
  for (const auto& component : object.GetAllInChildren<Component>()) {
    if (component && IsGameBehaviour(*component)) component->DestroyNow();
  }
}

void DisableAllColliders2D(Object object) {
  for (const Handle<Collider>& collider : object.GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void DestroyChildrenByName(Object object, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Read again for each name, since the previous one may have destroyed a child. Only the first
    // match goes, and a name without one is passed over.
    const std::vector<Object> children = object.Children();
    const auto found = std::ranges::find(children, name, &Object::Name);
    if (found != children.end()) found->DestroyNow();
  }
}

}  // namespace ExtendedMethods
}  // namespace boats
