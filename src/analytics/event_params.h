#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace boats {

class Table;

// An enumeration's value is sent as its name.
struct EventParam {
  EventParam(std::string_view key, std::string_view text) : name(key), value(std::string(text)) {}
  // Such as a time, which outgrows 32 bits in 2038.
  EventParam(std::string_view key, std::int64_t number) : name(key), value(number) {}

  std::string name;
  std::variant<std::string, std::int64_t> value;
};

// Written as {{"map", portName}, {"part", 50}}.
using EventParams = std::vector<EventParam>;

Table ToTable(const EventParams& params);

}  // namespace boats
