#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class Water;

// How water carries a body. Drags are per second, as the body's own, and add to it.
struct Hull {
  Vec2 size{1};  // The box that displaces water, in the body's frame.
  Vec2 offset{0};
  float displacement = 2;  // The mass that it carries when it is wholly under water.
  float drag = 3;
  float speedDrag = 0;  // For each unit of speed, wholly under water; slight at the surface.
  float heaveDrag = 0;  // Against rising and sinking only.
  float spinDrag = 3;
  float righting = 0;  // The angular acceleration, in radians, that turns it upright from its side.
};

// Gives the body on the same object a hull of its own.
class Floater : public Component {
 public:
  Hull hull;
};

// A Floater's hull, or else one as large as the body's solid colliders that floats it when it is light and lets it
// sink when it is heavy. None without either.
std::optional<Hull> HullOf(const Rigidbody& body);

// Adds a step's lift and drag. Gives the share of the hull that is under water.
float ApplyBuoyancy(Rigidbody& body, const Hull& hull, const Water& water);

}  // namespace engine
