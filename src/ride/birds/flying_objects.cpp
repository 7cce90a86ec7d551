/*
 * Takes a decoration off the screen when an island opens and brings it back when one closes,
 * through two island events joined on the first frame.
 */
#include "ride/birds/flying_objects.h"

#include "engine/physics/collider.h"
#include "ride/islands/island.h"

namespace boats {

void FlyingObjects::OnFirstFrame() {
  _animator = object.Get<Animator>();
  _collider = object.GetInParent<Collider>();
  Island::onOpenAction.Add(this, &FlyingObjects::Hide);
  Island::onCloseAction.Add(this, [this] { object.SetActive(true); });
}

void FlyingObjects::Hide() {
  // Rewound while still active, so that the next showing begins from the start of the animation.
  if (_animator) _animator->Rebind();
  if (_collider) _collider->SetEnabled(true);
  object.SetActive(false);
}

void FlyingObjects::DisableSecondaryAnimator() {
  if (!_secondaryAnimator) return;
  _secondaryAnimator->Rebind();
  _secondaryAnimator->SetEnabled(false);
}

void FlyingObjects::EnableCollider() {
  if (_triggerCollider) _triggerCollider->SetEnabled(true);
}

void FlyingObjects::ResetFlying() {
  DisableSecondaryAnimator();
  EnableCollider();
}

}  // namespace boats
