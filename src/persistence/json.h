#pragma once

#include <string>
#include <string_view>

#include "persistence/value.h"

namespace boats {

// Compact UTF-8. What JSON has no form for (vectors, colours, dates, records) is written as null.
std::string ToJson(const Value& value);
// Objects become tables and arrays lists. Null when the text is not JSON, or nests deeper than a store could hold.
Value FromJson(std::string_view text);
// A text as it is, null as the empty text, anything else as JSON.
std::string ToText(const Value& value);

}  // namespace boats
