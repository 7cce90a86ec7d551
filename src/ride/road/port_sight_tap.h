#pragma once

#include "common/prelude.h"
#include "engine/ui/pointer.h"

namespace boats {

// Lets a part of a port answer a finger. The touch still reaches the water, so it never gets in the way of sailing.
class PortSightTap : public Component, public PointerHandler {
 public:
  Event<> _onTap;

  void OnPointerDown(const PointerEvent&) override { _onTap.Raise(); }
};

}  // namespace boats
