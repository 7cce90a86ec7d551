#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace boats {

class Table;

// An enumeration's value is sent as its name.
struct EventParam {
  EventParam(std::string_view key, std::string_view text) : name(key), value(std::string(text)) {}
  EventParam(std::string_view key, int number) : name(key), value(number) {}

  std::string name;
  std::variant<std::string, int> value;
};

// Written as {{"map", portName}, {"part", 50}}.
using EventParams = std::vector<EventParam>;

Table ToTable(const EventParams& params);

}  // namespace boats
