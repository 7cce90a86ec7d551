#pragma once

#include "common/prelude.h"

namespace boats {

// A template for each row of a table, under the row's `name`. `make` builds the object from a copy of the row.
template <class Table, class Make>
std::vector<Template> TemplatesOf(const Table& table, Make make) {
  std::vector<Template> templates;
  for (const auto& row : table) templates.push_back({std::string(row.name), [row, make] { return make(row); }});
  return templates;
}

// The same templates, whose objects `change` gets before they wake.
std::vector<Template> Altered(std::vector<Template> templates, const std::function<void(Object)>& change);
std::vector<Template> Joined(std::initializer_list<std::vector<Template>> lists);

}  // namespace boats
