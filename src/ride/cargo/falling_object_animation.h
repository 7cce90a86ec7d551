#pragma once

#include "common/prelude.h"
#include "engine/tween/ease.h"

namespace boats {

// An object that pops up from nothing, tumbles down to the left and then comes under physics.
class FallingObjectAnimation : public Component {
 public:
  // Its home; the container of loose objects when none is set.
  Object parent;
  bool isRotating = false;
  float animatioDuration = 1;
  float scaleMultiplier = 1;
  float timeBeforeAnimation = 0;
  Ease move_Ease = Ease::Linear;

  void OnCreate() override;
  void OnFirstFrame() override;

  void FallOut();

 private:
  void ComeUnderPhysics();

  Handle<Rigidbody> _body;
  Handle<Collider> _collider;
  Vec3 rotationAngle{0};
};

}  // namespace boats
