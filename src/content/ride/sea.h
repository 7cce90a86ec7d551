#pragma once

#include "common/prelude.h"
#include "engine/water/water.h"

namespace boats {

struct Sea {
  Object root;
  Handle<Water> water;      // Carries the bodies.
  Handle<Water> backWater;  // The pale swell behind it.
  Object ceiling;           // Only in the ride.
};

// Living water, drawn and splashing under a tap, at rest at `level`. The scene needs its world touch for the taps.
Sea MakeWater(float level);

// The ride's sea: the water, the push for a finger held beside the boat, and the walls that keep the boat in.
Sea MakeSea();

}  // namespace boats
