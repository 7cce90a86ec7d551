#pragma once

#include "common/prelude.h"

namespace boats {

// A moving piece of the fishing game, which can go back to the pose it was made in.
class FishingPiece : public Component {
 public:
  void OnCreate() override {
    _initialLocalPosition = object.LocalPosition();
    _initialRotation = object.LocalEuler();
    _initialScale = object.LocalScale();
  }

  void ResetTransform() {
    if (!Created()) return;  // It has not been anywhere yet.
    object.SetLocalPosition(_initialLocalPosition);
    object.SetLocalEuler(_initialRotation);
    object.SetLocalScale(_initialScale);
  }

 protected:
  Vec3 _initialLocalPosition{0};
  Vec3 _initialRotation{0};
  Vec3 _initialScale{1};
};

}  // namespace boats
