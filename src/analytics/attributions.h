#pragma once

#include "common/prelude.h"

namespace boats {

class Table;

// Turns what the platform says about where the install came from into analytics events.
class Attributions : public Component {
 public:
  // A phone build's native side finds the component's object by this name.
  static constexpr char kObjectName[] = "Attributions";

  // JSON: an object of groups, each an object of names and values.
  void GiveAttributions(const std::string& attributions);
  void DecodeValue(const Table& value);

  void OnCreate() override;
};

}  // namespace boats
