#pragma once

#include "common/prelude.h"
#include "engine/water/water.h"

namespace boats {

// Rises, falls and tilts with the water under it, in a menu, where nothing has a body.
class WaveRider : public Component {
 public:
  Handle<Water> water;
  float halfLength = 2;

  void OnFrame() override;
};

}  // namespace boats
