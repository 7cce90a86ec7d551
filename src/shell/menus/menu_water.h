#pragma once

#include "common/prelude.h"
#include "engine/ui/pointer.h"
#include "engine/water/water.h"

// The sea of a menu, where nothing has a body.
namespace boats {

// Rises, falls and tilts with the water under it.
class WaveRider : public Component {
 public:
  Handle<Water> water;
  float halfLength = 2;

  void OnFrame() override;
};

// Splashes and makes a wave above a finger that lands on its object's collider.
class SplashOnTouch : public Component, public PointerHandler {
 public:
  Handle<Water> water;

  void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace boats
