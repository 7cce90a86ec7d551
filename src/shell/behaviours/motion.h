#pragma once

#include "common/prelude.h"

namespace boats {

// Drifts sideways for ever.
class InfinityMoving : public Component {
 public:
  float xSpeed = -1;

  void OnPhysicsStep() override;
};

// Takes what drifts out at one side back in at the other.
class WrapAround : public Component {
 public:
  float halfWidth = 0;

  void OnFrame() override { SetLocalPositionX(object, std::remainder(object.LocalPosition().x, 2 * halfWidth)); }
};

// Puts its body's centre of mass at a marker child, or else at `_offset`.
class CenterOfMass : public Component {
 public:
  Vec2 _offset{0, -1};
  Object _centerOfMass;

  void OnCreate() override;
};

// Turns eye pivots toward whatever tagged thing is inside its trigger.
class LookAtTransform : public Component {
 public:
  Object _mainPivot;
  std::vector<Object> _eyesPivot;
  float _pupilReaction = 0;
  std::string _targetTag;

  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

 private:
  Routine Watch();

  Object _target;
};

}  // namespace boats
