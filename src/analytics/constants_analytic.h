#pragma once

#include <string_view>

// The server keeps every event in one wide row of generic columns.
namespace boats::ConstantsAnalytic {

// The column for that parameter of that event; empty when it has none. Names are case-sensitive.
std::string_view GetColumnsNameFromEventParams(std::string_view eventName, std::string_view eventParam);

}  // namespace boats::ConstantsAnalytic
