#pragma once

#include <string>
#include <vector>

#include "persistence/prefs.h"

namespace boats {

// The event records that are in the analytics queue's file, oldest first.
inline std::vector<Table> QueuedEvents() {
  std::vector<Table> records;
  for (const TableEntry& entry : Prefs::Load("user-prefs-sync", false)) {
    if (entry.value.Or(Table()).Contains("event")) records.push_back(entry.value.Or(Table()));
  }
  return records;
}

inline std::vector<std::string> QueuedEventNames() {
  std::vector<std::string> names;
  for (const Table& record : QueuedEvents()) names.push_back(record["event"].Or(std::string()));
  return names;
}

// A parameter of a record that has not been in a batch yet.
inline Value ParamOf(const Table& record, const std::string& name) { return record["params"].Or(Table())[name]; }

}  // namespace boats
