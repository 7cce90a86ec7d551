#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"

namespace boats {

// A flying decoration: it is off while an island is open.
class FlyingObjects : public Component {
 public:
  Handle<Animator> _secondaryAnimator;
  Handle<Collider> _triggerCollider;

  void DisableSecondaryAnimator();
  void EnableCollider();
  void ResetFlying();

  void OnFirstFrame() override;

 private:
  void Hide();

  Handle<Animator> _animator;
  Handle<Collider> _collider;
};

}  // namespace boats
