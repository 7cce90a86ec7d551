#include "content/catalogue.h"

#include "common/prelude.h"
#include "content/heroes/heroes.h"

namespace boats {
namespace {

[[maybe_unused]] void AddAll(std::string_view folder, const std::vector<Template>& templates) {
  for (const Template& recipe : templates) Resources::Add(folder, recipe);
}

}  // namespace

void RegisterTemplates() {
  // One line for each theme.
  AddAll("heroes", HeroTemplates());
}

}  // namespace boats
