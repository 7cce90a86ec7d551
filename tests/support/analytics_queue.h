#pragma once

#include <string>
#include <vector>

#include "persistence/prefs.h"

namespace boats {

// The event records that are in the analytics queue's file, oldest first.
std::vector<Table> QueuedEvents();
std::vector<std::string> QueuedEventNames();
// A parameter of a record that has not been in a batch yet.
Value ParamOf(const Table& record, const std::string& name);

}  // namespace boats
