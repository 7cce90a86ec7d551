#pragma once

#include "common/prelude.h"

namespace boats {

// Sizes the particle system on its object to the speed of what hits the water.
class WaterSplash : public Component {
 public:
  void SetSpeed(float value);

  float durationMin = 0.5f;
  float durationFactor = 0.1f;
  float burstFactor = 1;
};

}  // namespace boats
