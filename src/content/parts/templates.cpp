/*
 * Combines and adapts lists of templates without building any object until a template is used.
 */
#include "content/parts/templates.h"

namespace boats {

std::vector<Template> Altered(std::vector<Template> templates, const std::function<void(Object)>& change) {
  for (Template& recipe : templates) {
    // The old build is captured by value before it is replaced; calling recipe.build from inside
    // would call itself for ever.
    recipe.build = [build = recipe.build, change] {
      const Object object = build();
      change(object);
      return object;
    };
  }
  return templates;
}

std::vector<Template> Joined(std::initializer_list<std::vector<Template>> lists) {
  std::vector<Template> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace boats
