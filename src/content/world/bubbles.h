#pragma once

#include "common/prelude.h"

namespace boats {

class PoolingWaterBubbles;

// A child that leaves bubbles while it moves under water, once it is initialised.
Handle<PoolingWaterBubbles> AddBubbleTrail(Object parent, Vec2 localPosition);

}  // namespace boats
