#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;

// A solid contact, as one of its two sides sees it.
struct Collision {
  Object object;              // The other collider's object.
  Handle<Collider> collider;  // The other collider.
  Handle<Collider> ownCollider;
  Vec2 point{0};
  Vec2 normal{0};            // From the other collider towards the own one.
  Vec2 relativeVelocity{0};  // The other side's velocity less the own, before the step.
};

}  // namespace engine
