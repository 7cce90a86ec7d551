#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

class DragShipSide;

// Sorting orders in the yard. They hold inside the built boat too, so fitting a part never changes its order.
namespace YardOrder {
enum { kHint, kConveyor, kMast, kFan, kBuilder, kHull, kPropeller, kUpgrade, kEffects };
}

// How far a hull's keel lies below its origin.
inline constexpr float kKeelDepth = 0.88f;

// Stands the twelve parts on the conveyor, whose origin is on top of the belt in the middle of the bodies.
std::vector<Handle<DragShipSide>> AddBoatParts(Object conveyor);

}  // namespace boats
