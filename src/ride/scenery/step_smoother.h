#pragma once

#include "common/prelude.h"

namespace boats {

// For an object that code moves in physics steps: shows a child between the last two of them, so that it does not
// judder. Add it before whatever does the moving.
class StepSmoother : public Component {
 public:
  explicit StepSmoother(Object picture) : _picture(picture) {}

  void OnEnable() override { _before = object.LocalPosition(); }
  void OnPhysicsStep() override { _before = object.LocalPosition(); }
  void OnLateFrame() override {
    _picture.SetLocalPosition((_before - Vec2(object.LocalPosition())) * (1 - Time::PhysicsBlend()));
  }

 private:
  Object _picture;
  Vec2 _before{0};
};

}  // namespace boats
