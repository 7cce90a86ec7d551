#pragma once

#include <functional>
#include <string_view>

#include "common/prelude.h"
#include "engine/ui/button.h"

// Searches over an object's tree. Each accepts a missing object, and finds nothing in it.
namespace boats::SceneObjectEx {

using Predicate = std::function<bool(Object)>;

// Among the direct children.
Object FindChild(Object object, std::string_view name, bool ignoreCase = false);
// The object itself, else among its direct children.
Object FindChild(Object object, const Predicate& predicate);
// Depth first, the object itself first.
Object FindRecursive(Object object, std::string_view name, bool ignoreCase = false);
Object FindRecursive(Object object, const Predicate& predicate);

template <class T>
Handle<T> ComponentOf(Object object) {
  return object ? object.Get<T>() : Handle<T>();
}

template <class T>
Handle<T> FindChild(Object object, std::string_view name, bool ignoreCase = false) {
  return ComponentOf<T>(FindChild(object, name, ignoreCase));
}

template <class T>
Handle<T> FindRecursive(Object object, const std::function<bool(T&)>& predicate) {
  if (!object) return {};
  for (const Handle<T>& component : object.GetAllInChildren<T>(Include::Inactive)) {
    if (predicate(*component)) return component;
  }
  return {};
}

template <class T>
Handle<T> FindRecursive(Object object, Include include = Include::Inactive) {
  return FindRecursive<T>(
      object, [include](T& found) { return include == Include::Inactive || found.object.ActiveInHierarchy(); });
}

template <class T>
Handle<T> FindRecursive(Object object, std::string_view name) {
  return ComponentOf<T>(FindRecursive(object, name));
}

// The object's own, else among its children, else among its parents.
template <class T>
Handle<T> GetComponentInHeirarchy(Object object) {
  if (!object) return {};
  const Handle<T> below = object.GetInChildren<T>();
  return below ? below : object.GetInParent<T>();
}

// The first button that is active and enabled.
inline Handle<Button> FindSelectable(Object object) {
  return FindRecursive<Button>(object, [](Button& button) { return button.ActiveAndEnabled(); });
}

inline int GetChildCount(Object object) { return object ? object.ChildCount() : 0; }
inline Object GetChild(Object object, int index) { return object ? object.Child(index) : Object(); }
inline Object FirstChild(Object object) { return GetChildCount(object) > 0 ? object.Child(0) : Object(); }
inline Object LastChild(Object object) {
  return GetChildCount(object) > 0 ? object.Child(object.ChildCount() - 1) : Object();
}
inline Object GetParent(Object object) { return object ? object.Parent() : Object(); }
inline int GetSiblingIndex(Object object) { return object ? object.SiblingIndex() : -1; }
inline void SetSiblingIndex(Object object, int index) {
  if (object) object.SetSiblingIndex(index);
}

}  // namespace boats::SceneObjectEx
