#pragma once

#include "engine/core/color.h"

namespace boats {

// The sky's four bands from the top down, and the colour of the far land under them.
struct SkyColorGradientPalete {
  static constexpr engine::Color kUnset = engine::Color::Hex(0xAD94EC);

  engine::Color toColorTop = kUnset;
  engine::Color toColorMidTop = kUnset;
  engine::Color toColorMidBot = kUnset;
  engine::Color tocolorBot = kUnset;
  engine::Color farIsland = kUnset;
};

}  // namespace boats
