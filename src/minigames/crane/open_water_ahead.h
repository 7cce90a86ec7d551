#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// Puts away the attraction that follows its island, which would stand in the ship's berth and take its touches.
class OpenWaterAhead : public Component {
 public:
  void Clear();
  void Restore();

  float _reach = 30;

 private:
  std::vector<Object> _hidden;
};

}  // namespace boats
