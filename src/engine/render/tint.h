#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

// How night colours a picture, which is always drawn in daylight.
enum class NightTint {
  Inherit,  // As the nearest Tint above says; scenery when none does.
  Scenery,
  Actor,  // Boats, heroes, toys: they stay bright.
  None,   // Buttons, lamps, the moon, and whatever has night colours of its own.
};

struct Night {
  // From 0 by day to 1 at night. Whoever raises it puts it back when its scene ends.
  static inline float amount = 0;
};

// Colours every renderer on its object and below it.
class Tint final : public Component {
 public:
  NightTint night = NightTint::Inherit;
  Color color{1, 1, 1, 1};  // Multiplies; its alpha fades.
  Color haze{0, 0, 0, 0};   // Covers the pictures as far as its alpha says, keeping their shapes.
};

// Sets `night` of the object's Tint, which it adds when there is none.
Handle<Tint> SetNightTint(Object object, NightTint night);

}  // namespace engine
