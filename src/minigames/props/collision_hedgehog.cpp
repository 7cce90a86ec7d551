/*
 * Pushes the boat while it stays in the trigger, then rests for five seconds once it has left.
 * While addForce is off, both boat callbacks return at once.
 */
#include "minigames/props/collision_hedgehog.h"

namespace boats {
namespace {

constexpr float kRestSeconds = 5;

}  // namespace

void CollisionHedgehog::OnFirstFrame() {
  hedgehogAnimator->keepStateOnDisable = true;
  SetBlowing(false);
}

void CollisionHedgehog::OnBoatStay(Handle<BoatDrag> boat) {
  if (!addForce) return;
  // Also widens the trigger from 3.5 to 25, so a lifted boat that drifts sideways stays in it.
  SetBlowing(true);
  // The joint would hold a dragged boat back against the push; OnBoatExit turns it on again.
  if (boat->isDraging) boat->joint->SetEnabled(false);
  boat->rigid->AddForce(_value);
}

void CollisionHedgehog::OnBoatExit(Handle<BoatDrag> boat) {
  if (!addForce) return;
  if (boat->isDraging) boat->joint->SetEnabled(true);
  SetBlowing(false);
  // An inactive object skips the rest, so addForce stays true for when it is shown again.
  if (!object.ActiveInHierarchy()) return;
  addForce = false;
  Timeout(this, kRestSeconds, [this] { addForce = true; });
}

void CollisionHedgehog::SetBlowing(bool blowing) {
  object.Get<BoxCollider>()->size.x = blowing ? kLiftingWidth : kRestingWidth;
  hedgehogAnimator->SetBool("bubbleflow", blowing);
  for (const auto& system : particles) system->emissionEnabled = blowing;
}

}  // namespace boats
