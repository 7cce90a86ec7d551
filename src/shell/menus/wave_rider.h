#pragma once

#include "common/prelude.h"
#include "engine/water/water.h"

namespace boats {

// Rises, falls and tilts with the water under it, in a menu, where nothing has a body.
class WaveRider : public Component {
 public:
  Handle<Water> water;
  float halfLength = 2;

  // Does the same for any object, `height` above the water.
  static void Ride(Object rider, const Water& water, float halfLength, float height);

  void OnFrame() override { Ride(object, *water, halfLength, 0); }
};

}  // namespace boats
