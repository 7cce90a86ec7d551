#pragma once

#include "common/prelude.h"
#include "engine/physics/rigidbody.h"

namespace boats {

// How a dragged body tilts with its sideways speed.
struct Lean {
  float degreesPerSpeed = 1;  // Above 0 its top trails behind, below 0 it leads.
  float limit = 30;
  float share = 0.3f;  // Of the way to that tilt, at each call.

  void Apply(Rigidbody& body) const {
    body.SetRotation(LerpAngle(body.Rotation(), Clamp(body.velocity.x * degreesPerSpeed, -limit, limit), share));
  }
};

}  // namespace boats
