#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "ride/boat/boat_drag.h"

namespace boats {

struct BoatBody {
  // Solid, and where a finger can take hold. The origin is 0.6 above the waterline.
  std::vector<Vec2> outline = {{-2, -0.95f}, {1.6f, -0.95f}, {2.5f, 0.4f}, {2.2f, 1.2f}, {-2.4f, 1.2f}, {-2.5f, 0}};
  bool hasMotor = false;
  bool isSubmarine = false;  // A little heavier, and slow to come up from a dive.
};

// Makes the object a boat that floats, is towed and is pushed. Whatever its outline, every boat handles alike. The
// caller sets the BoatDrag's points (hero, rope, bird), its cargo zone and its bubbles.
Handle<BoatDrag> AddBoatBody(Object boat, const BoatBody& body = {});

}  // namespace boats
