/*
 * Builds objects from named recipes and keeps recipes in a table keyed by path. Building, naming,
 * parenting and placing happen inside a scope, so new components wake on a finished object.
 */
#include "engine/scene/template.h"

#include <exception>
#include <map>
#include <stdexcept>

#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

std::map<std::string, Template, std::less<>> resources;

}  // namespace

BuildScope::BuildScope() : _exceptionsInFlight(std::uncaught_exceptions()) { Lifecycle::BeginBuild(); }
// Compared with the count at the start, not with zero: a scope opened while another exception
// unwinds starts at 1, and 1 > 1 still counts as a normal end.
BuildScope::~BuildScope() { Lifecycle::EndBuild(std::uncaught_exceptions() > _exceptionsInFlight); }

Object Instantiate(const Template& recipe, Object parent) {
  if (!recipe) throw std::logic_error("instantiated an empty template");
  const BuildScope scope;
  const Object copy = recipe.build();
  copy.SetName(recipe.name + "(Clone)");
  if (parent) copy.SetParentKeepingLocal(parent);
  return copy;
}

Object Instantiate(const Template& recipe, Vec3 position, Object parent) {
  // Encloses the scope of the call below, whose end therefore wakes nothing before the position is
  // set.
  const BuildScope scope;
  const Object copy = Instantiate(recipe, parent);
  copy.SetPosition(position);
  return copy;
}

void Resources::Add(Template recipe) { resources[recipe.name] = recipe; }
void Resources::Add(std::string_view folder, Template recipe) {
  resources[fmt::format("{}/{}", folder, recipe.name)] = recipe;
}

Template Resources::Load(std::string_view path) {
  const auto found = resources.find(path);
  return found == resources.end() ? Template() : found->second;
}

std::vector<std::string> Resources::Paths() {
  std::vector<std::string> paths;
  for (const auto& entry : resources) paths.push_back(entry.first);
  return paths;
}

}  // namespace engine
