/*
 * A body's hull is a box, either given by its Floater or derived from its solid colliders and
 * mass. ApplyBuoyancy cuts the box into strips, pushes each up by how deep it lies, and uses the
 * summed share under water to scale the drag and the righting torque. Everything acts through
 * forces and torques on the body.
 */
#include "engine/water/buoyancy.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/water/water.h"

namespace engine {
namespace {

constexpr int kStrips = 6;
constexpr float kWhollyWetShare = 0.2f;  // From this share under water on, the drags act in full.

constexpr float kLightestSinker = 1.5f;
constexpr float kFloaterLift = 2;  // Times the weight.
constexpr float kSinkerLift = 0.6f;
constexpr float kRighting = 9;

std::optional<Rect> SolidBoundsOf(const Rigidbody& body) {
  std::optional<Rect> bounds;
  const Vec2 origin = body.object.Position2D();
  const float angle = body.Rotation();
  Collider::Shape shape;
  for (const Handle<Collider>& collider : body.object.GetAllInChildren<Collider>()) {
    // Triggers and disabled colliders have no part in the hull, nor do those of children that
    // belong to another body.
    if (collider->isTrigger || !collider->ActiveAndEnabled() || collider->Body() != &body) continue;
    collider->Describe(shape);
    shape = shape.Transformed(collider->object.WorldMatrix(), collider->offset);
    if (shape.points.empty()) continue;
    // Turning the points back into the body's frame keeps the box the same size however the body
    // is tilted.
    for (Vec2& point : shape.points) point = Rotated(point - origin, -angle);
    bounds = bounds.value_or(shape.Bounds()).Union(shape.Bounds());
  }
  return bounds;
}

// Drag is added as a force, since setting a velocity would keep a sunken body from falling asleep.
void ApplyDrag(Rigidbody& body, const Hull& hull, float submerged) {
  // Dividing by 1 + step * drag keeps strong drag from reversing the motion: where step * drag is
  // 1, one step takes half the speed, and no drag takes more than all of it.
  const auto slowing = [](float drag) { return -drag / (1 + Time::kPhysicsStep * drag); };
  // A submerged share of 0.1 gives half the drag, and 0.2 or more gives all of it.
  const float wet = Clamp01(submerged / kWhollyWetShare);
  const float drag = hull.drag * wet + hull.speedDrag * submerged * submerged * Length(body.velocity);
  // The mass factor makes the slowing the same for light and heavy bodies. Heave drag adds to the
  // vertical part only.
  body.AddForce(body.mass * body.velocity * Vec2(slowing(drag), slowing(drag + hull.heaveDrag * wet)));

  const float spin = body.angularVelocity * kDegToRad * slowing(hull.spinDrag * wet);
  // The sine of half the angle keeps growing up to 180 degrees, so an upturned body is still
  // righted, where the sine of the whole angle would be zero.
  const float righting = -hull.righting * wet * std::sin(body.Rotation() * kDegToRad / 2) * 2;
  body.AddTorque((spin + righting) * body.Inertia());
}

}  // namespace

std::optional<Hull> HullOf(const Rigidbody& body) {
  if (const auto floater = body.object.Get<Floater>()) return floater->hull;
  const std::optional<Rect> bounds = SolidBoundsOf(body);
  // ApplyBuoyancy divides by the hull's height, so a flat or missing box yields no hull.
  if (!bounds || bounds->Height() <= 0) return {};
  // A lift of twice the weight balances with half the hull under water, while 0.6 never carries
  // the body even when it is wholly under.
  const float lift = body.mass < kLightestSinker ? kFloaterLift : kSinkerLift;
  return Hull{.size = bounds->Size(),
              .offset = bounds->Center(),
              .displacement = lift * body.mass * body.gravityScale,
              .righting = kRighting};
}

float ApplyBuoyancy(Rigidbody& body, const Hull& hull, const Water& water) {
  const float angle = body.Rotation();
  const Vec2 center = body.Position() + Rotated(hull.offset, angle);
  const Vec2 along = Rotated({hull.size.x, 0}, angle);
  float submerged = 0;
  for (int strip = 0; strip < kStrips; ++strip) {
    // Strip middles run from -5/12 to 5/12 of the width, measured from the hull's centre along its
    // tilted length.
    const Vec2 middle = center + along * ((static_cast<float>(strip) + 0.5f) / kStrips - 0.5f);
    const std::optional<float> surface = water.HeightAt(middle.x);
    // A surface level with the strip's middle counts as half wet, giving 1/12 of the hull. Where
    // there is no water the strip is dry.
    const float share = surface ? Clamp01((*surface - middle.y) / hull.size.y + 0.5f) / kStrips : 0;
    // Pushing at the strip's own middle lifts the deeper side more, which turns the body towards
    // the slope of the surface.
    if (share > 0) body.AddForceAtPosition({0, share * hull.displacement * Physics::kGravity}, middle);
    submerged += share;
  }
  // Drag needs the total over all strips, which lies between 0 and 1, so it comes after the loop.
  if (submerged > 0) ApplyDrag(body, hull, submerged);
  return submerged;
}

}  // namespace engine
