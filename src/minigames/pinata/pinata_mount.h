#pragma once

#include "common/prelude.h"

namespace engine {
class Joint;
class LineRenderer;
}  // namespace engine

namespace boats {

// The pinata's springy rope. A joint does not follow an island that moves and shrinks, so the pinata swings only
// between Release and Hold, and is part of the picture otherwise.
class PinataMount : public Component {
 public:
  Handle<Joint> _spring;
  Handle<LineRenderer> _rope;  // Its object stands at the bough.
  Object _figure;              // Stands where the rope is tied, and leans with it.

  void OnCreate() override;
  void OnLateFrame() override;

  void Release();
  void Hold();

 private:
  Handle<Rigidbody> _body;
  Vec3 _restPosition{0};
};

}  // namespace boats
