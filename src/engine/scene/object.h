#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Component;
struct Node;

enum class Include { ActiveOnly, Inactive };

// A thing in a scene: a name, a pose, children and components. This is a handle, copied freely; it reads as false once
// the object is destroyed, and any other use of it then throws.
class Object {
 public:
  constexpr Object() = default;
  constexpr Object(std::nullptr_t) {}
  explicit Object(Node* node);

  // A root object, in the scene being built or else in the active scene.
  static Object Create(std::string name, Vec2 position = {});
  Object AddChild(std::string name, Vec2 localPosition = {}) const;

  explicit operator bool() const { return bool(_node); }
  bool operator==(const Object& other) const { return _node == other._node; }
  LifeId Life() const { return _node.Life(); }

  const std::string& Name() const;
  void SetName(std::string name) const;
  bool HasTag(std::string_view tag) const;
  void SetTag(std::string_view tag) const;
  // 0 to 31. A new child starts on layer 0, whatever its parent's.
  int Layer() const;
  void SetLayer(int layer) const;

  // --- Life
  bool ActiveSelf() const;
  bool ActiveInHierarchy() const;
  void SetActive(bool active) const;
  // At the end of the frame, or after `delay` seconds. Both accept an empty object.
  void Destroy() const;
  void DestroyAfter(float delay) const;
  void DestroyNow() const;
  // Makes this a root that no scene load destroys.
  void KeepAcrossLoads() const;

  // --- Tree
  Object Parent() const;
  Object Root() const;
  // An empty parent makes this a root. The first keeps the world pose, the second the local one.
  void SetParent(Object parent) const;
  void SetParentKeepingLocal(Object parent) const;
  // True for the object itself too.
  bool IsInside(Object ancestor) const;
  int ChildCount() const;
  Object Child(int index) const;
  std::vector<Object> Children() const;
  int SiblingIndex() const;
  // An index past the end makes it the last.
  void SetSiblingIndex(int index) const;
  // The first descendant of that name, depth first, active or not. Find gives none when missing; Part throws.
  Object Find(std::string_view name) const;
  Object Part(std::string_view name) const;

  // --- Pose. A Vec2 setter keeps z.
  Vec3 Position() const;
  Vec2 Position2D() const { return Position(); }
  void SetPosition(Vec3 position) const;
  void SetPosition(Vec2 position) const;
  void Translate(Vec2 worldOffset) const { SetPosition(Position2D() + worldOffset); }
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position) const;
  void SetLocalPosition(Vec2 position) const;
  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 scale) const;
  void SetLocalScale(Vec2 scale) const;
  void SetLocalScale(float scale) const { SetLocalScale(Vec3(scale)); }
  // The product of the scales from the root down.
  Vec3 WorldScale() const;
  // The turn about z, in (-180, 180]; setting it keeps the turns about x and y.
  float Angle() const;
  void SetAngle(float degrees) const;
  float LocalAngle() const;
  void SetLocalAngle(float degrees) const;
  void Rotate(float degrees) const { SetLocalAngle(LocalAngle() + degrees); }
  // Each in [0, 360). A half turn about y mirrors.
  Vec3 Euler() const;
  void SetEuler(Vec3 degrees) const;
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees) const;
  Quat Rotation() const;
  void SetRotation(Quat rotation) const;
  Vec2 Right() const;
  Vec2 Up() const;
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec2 ToWorld(Vec2 localPoint) const { return ToWorld(Vec3(localPoint, 0)); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  Vec2 ToLocal(Vec2 worldPoint) const { return ToLocal(Vec3(worldPoint, Position().z)); }
  // Differs from its last reading when the world pose may have changed since.
  std::uint32_t PoseVersion() const;

  // --- Components. T may be a base class or an interface.
  // Outside a recipe the component is created and enabled at once; a BuildScope holds that back until it is wired.
  template <class T, class... Args>
  Handle<T> Add(Args&&... args) const;
  template <class T>
  Handle<T> Get() const;
  template <class T>
  Handle<T> GetOrAdd() const;
  template <class T>
  std::vector<Handle<T>> GetAll() const;
  // These look at the object itself first; its own components count even when it is inactive.
  template <class T>
  Handle<T> GetInChildren(Include include = Include::ActiveOnly) const;
  template <class T>
  std::vector<Handle<T>> GetAllInChildren(Include include = Include::ActiveOnly) const;
  template <class T>
  Handle<T> GetInParent() const;
  // Valid until a component is added or destroyed.
  std::span<Component* const> Components() const;
  std::vector<Component*> ComponentsInChildren(Include include) const;

  // For the engine's own systems (engine/scene/node.h).
  Node& GetNode() const { return *_node; }

 private:
  void Attach(Component* component, unsigned hooks) const;

  Handle<Node> _node;
};

// Searches over every loaded scene, in the order of the trees.
std::vector<Object> RootObjects();
Object FindObject(std::string_view name, Include include = Include::ActiveOnly);

}  // namespace engine
