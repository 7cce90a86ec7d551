#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"

namespace engine::Physics {

inline constexpr float kGravity = 9.81f;

struct Hit {
  Object object;  // The body's, when the collider belongs to one.
  Handle<Collider> collider;
  Vec2 point{0};
};

// What lies under a point, nearest to the viewer (least z) first; at equal z, the smaller collider first.
// Triggers count, and each collider is taken where its object stands now.
std::vector<Hit> PickAll(Vec2 point, LayerMask mask = kAllLayers);

// Every body that is switched on, in build order.
void ForEachBody(const std::function<void(Rigidbody&)>& visit);

// For the frame loop. A step is BeginStep, the components' physics steps, then Step; Interpolate follows a frame's
// steps.
void Reset();
void BeginStep();
void Step(float dt);
// Shows each moving body at that share of the way from its last pose but one to its last.
void Interpolate(float share);

}  // namespace engine::Physics
