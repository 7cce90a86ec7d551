#pragma once

#include "common/prelude.h"
#include "engine/render/material.h"

namespace boats {

// Calls `show` each frame with the share of `duration` that has passed, and last with exactly 1.
Routine FadeOver(float duration, std::function<void(float share)> show);
// From the colour that the material has now.
Routine FadeColor(Material material, Color to, float duration);

}  // namespace boats
