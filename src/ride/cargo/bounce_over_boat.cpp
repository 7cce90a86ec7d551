/*
 * Measures how far a toy has travelled since the hull first touched it, throws it upwards past the
 * limit, and ignores the hull until the two are apart.
 */
#include "ride/cargo/bounce_over_boat.h"

#include <cmath>

#include "common/constants_boat.h"
#include "engine/physics/rigidbody.h"

namespace boats {
namespace {

constexpr float kLongestShove = 7;
constexpr float kUpwardSpeed = 11;
constexpr float kSpin = 240;
constexpr float kApart = 6;  // More than half a boat and half a toy.

}  // namespace

void BounceOverBoat::OnCollisionStay(const Collision& collision) {
  if (_passingHull || !collision.object || !collision.object.HasTag(ConstantsBoat::boatTag)) return;
  const float x = object.Position().x;
  // The mark outlasts a break in contact, so separate shoves add up. First touched at x = 10, the
  // toy bounces once it is beyond 17 or below 3.
  if (!_firstBumpX) _firstBumpX = x;
  if (std::abs(x - *_firstBumpX) > kLongestShove) Bounce(collision.collider);
}

void BounceOverBoat::Bounce(Handle<Collider> hull) {
  _firstBumpX.reset();
  _passingHull = hull;
  object.Get<Collider>()->IgnoreCollision(hull);
  const auto body = object.Get<Rigidbody>();
  // Takes its direction from the old sideways speed, so it must come before the next line wipes
  // that out.
  body->angularVelocity = kSpin * Sign(body->velocity.x);
  body->velocity = {0, kUpwardSpeed};
  onBounce.Raise();
}

void BounceOverBoat::OnPhysicsStep() {
  if (!_passingHull || std::abs(_passingHull->object.Position().x - object.Position().x) < kApart) return;
  object.Get<Collider>()->IgnoreCollision(std::exchange(_passingHull, {}), false);
}

}  // namespace boats
