#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"

namespace boats {

// A sea creature that sets out from its home only while the boat is too far to see it appear. It is off while an island
// is open.
class SwimmingObjects : public Component {
 public:
  bool _isPosition = false;  // Whether CallOut does anything.
  Handle<Animator> _animator;
  float _distancePosition = 15;

  // Shows it, and frees it from its parent.
  void CallIn();
  // Takes it home, to start again or, near the boat, to hide.
  void CallOut();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  float BoatDistance() const;
  void ShowChildren(bool shown);

  Object _parent;
  Vec3 _home{0};
};

}  // namespace boats
