#pragma once

#include "common/prelude.h"

// Birds are drawn facing right, and mirrored by a half turn. A direction is 1 for right and -1 for left.
namespace boats {

inline void Face(Object bird, float direction, float pitch = 0) {
  bird.SetLocalEuler({0, direction < 0 ? 180 : 0, pitch});
}

inline float FacingOf(Object bird) { return bird.Right().x < 0 ? -1 : 1; }

}  // namespace boats
