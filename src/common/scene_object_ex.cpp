/*
 * Finds an object by name or by predicate, either one level down or through the whole subtree. The
 * name versions wrap the name in a predicate and share the walk with the others, and an empty
 * Object stands for not found.
 */
#include "common/scene_object_ex.h"

#include <algorithm>
#include <cctype>

namespace boats::SceneObjectEx {
namespace {

Predicate Named(std::string_view name, bool ignoreCase) {
  const auto fold = [ignoreCase](unsigned char letter) { return ignoreCase ? std::tolower(letter) : letter; };
  // Captures only a view of the name, so the predicate must not outlive the caller's text.
  return [=](Object object) { return std::ranges::equal(object.Name(), name, {}, fold, fold); };
}

Object FirstChildWhere(Object object, const Predicate& predicate) {
  if (!object) return {};
  for (const Object child : object.Children()) {
    if (predicate(child)) return child;
  }
  return {};
}

}  // namespace

Object FindChild(Object object, std::string_view name, bool ignoreCase) {
  return FirstChildWhere(object, Named(name, ignoreCase));
}

Object FindChild(Object object, const Predicate& predicate) {
  return object && predicate(object) ? object : FirstChildWhere(object, predicate);
}

Object FindRecursive(Object object, std::string_view name, bool ignoreCase) {
  return FindRecursive(object, Named(name, ignoreCase));
}

Object FindRecursive(Object object, const Predicate& predicate) {
  // A missing object returns itself, which is the empty result.
  if (!object || predicate(object)) return object;
  for (const Object child : object.Children()) {
    if (const Object found = FindRecursive(child, predicate)) return found;
  }
  return {};
}

}  // namespace boats::SceneObjectEx
