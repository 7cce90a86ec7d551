/*
 * Turns an event's parameters into a table, in which a name given twice keeps its last value.
 */
#include "analytics/event_params.h"

#include "persistence/value.h"

namespace boats {

Table ToTable(const EventParams& params) {
  Table table;
  for (const EventParam& param : params) {
    if (const auto* number = std::get_if<std::int64_t>(&param.value)) {
      table.Set(param.name, Narrowest(*number));
    } else {
      // The variant has only two alternatives, so this std::get cannot throw.
      table.Set(param.name, std::get<std::string>(param.value));
    }
  }
  return table;
}

}  // namespace boats
