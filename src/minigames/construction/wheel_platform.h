#pragma once

#include "common/prelude.h"

namespace boats {

// A stand that never runs out: when its wheel is taken it sinks, and comes up again with another.
class WheelPlatform : public Component {
 public:
  // Does nothing for a wheel that has left the stand before.
  void CreateNewWheel(Object wheel);
  // Inactive and out of reach, where the taken one stood.
  Object InstantiateNewWheel(Object wheel);

  void OnCreate() override { _startHeight = object.LocalPosition().y; }

  Template _wheel;

 private:
  float _startHeight = 0;
};

}  // namespace boats
