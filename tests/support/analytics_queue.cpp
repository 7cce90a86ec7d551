/*
 * Picks the event records out of the queue's store; an entry counts when it is a table with an
 * "event" field.
 */
#include "support/analytics_queue.h"

namespace boats {

std::vector<Table> QueuedEvents() {
  std::vector<Table> records;
  for (const TableEntry& entry : Prefs::Load("user-prefs-sync", false)) {
    // An entry that is no table reads as an empty one here, so it is skipped.
    if (entry.value.Or(Table()).Contains("event")) records.push_back(entry.value.Or(Table()));
  }
  return records;
}

std::vector<std::string> QueuedEventNames() {
  std::vector<std::string> names;
  for (const Table& record : QueuedEvents()) names.push_back(record["event"].Or(std::string()));
  return names;
}

Value ParamOf(const Table& record, const std::string& name) { return record["params"].Or(Table())[name]; }

}  // namespace boats
