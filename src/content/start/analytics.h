#pragma once

#include "common/prelude.h"

namespace boats {

// The global managers' share: analytics, which is off unless the settings name a host, and then the preferences. Add
// it before any manager that reads the preferences when it is created.
void AddAnalyticsAndPreferences(Object managers);

}  // namespace boats
