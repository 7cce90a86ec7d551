#include "analytics/event_params.h"

#include "persistence/value.h"

namespace boats {

Table ToTable(const EventParams& params) {
  Table table;
  for (const EventParam& param : params) {
    std::visit([&](const auto& value) { table.Set(param.name, value); }, param.value);
  }
  return table;
}

}  // namespace boats
