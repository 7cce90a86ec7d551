#pragma once

#include "common/constants_boat.h"
#include "content/islands/kit.h"

namespace boats {

// One outdoor garage. Its pieces are measured from the middle of its waterline.
struct GarageDesign {
  GarageNameEnum name;
  const char* art;
  Color skyTop;
  Color skyBottom;
  const char* voice;  // Answers a touch on its face.
  Color haze;         // Of `farLand`.
  Pieces farLand;
  Pieces behind;     // The building.
  Pieces props;      // Before it.
  Pieces crew = {};  // They take turns at a little dance.
};

// In the carousel's order.
const std::vector<GarageDesign>& AllGarages();

}  // namespace boats
