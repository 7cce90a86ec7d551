#pragma once

#include "content/zones/zone_parts.h"
#include "ride/sky/sky_zones.h"

namespace boats {

// A trigger between two local x, which a boat can neither fly over nor dive under.
inline Object AddSkyArea(Object parent, std::string name, float left, float right) {
  constexpr float kReach = 40;
  return AddArea(parent, std::move(name), {{left, -kReach}, {right, kReach}});
}

inline Handle<ChangeSkyFade> AddTint(Object area, const SkyColorGradientPalete& colors) {
  const auto tint = area.Add<ChangeSkyFade>();
  tint->_colors = colors;
  return tint;
}

}  // namespace boats
