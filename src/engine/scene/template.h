#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace engine {

// While one exists, new components sleep; they are created and enabled when the outermost scope ends, fully wired.
// One that an exception leaves wakes none of them, since they are not whole. Nothing is thrown from its end: what
// waking them throws, which is only running out of memory, is thrown at the end of the frame.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  int _exceptionsInFlight;
};

// A recipe for an object, under a name: `Template{"Duck", MakeDuck}`.
struct Template {
  std::string name;
  std::function<Object()> build;

  explicit operator bool() const { return bool(build); }
  bool operator==(const Template& other) const { return name == other.name; }
};

// Builds a copy named after the template with "(Clone)" added, places it, and then wakes it. The first form keeps the
// recipe's pose as the local pose; in the second, `position` is in the world. An empty template throws.
Object Instantiate(const Template& recipe, Object parent = {});
Object Instantiate(const Template& recipe, Vec3 position, Object parent = {});

// Templates by name.
namespace Resources {

// Files it under its own name, or under `folder` + "/" + its name. A second one of that path replaces the first.
void Add(Template recipe);
void Add(std::string_view folder, Template recipe);
// Empty when there is none.
Template Load(std::string_view path);
std::vector<std::string> Paths();

}  // namespace Resources
}  // namespace engine
