#pragma once

#include "common/prelude.h"

namespace boats {

// Two walls that keep the helicopter in view.
class HelicopterBoundary : public Component {
 public:
  // To the edges of a view of that size.
  void ResetBoundary(float cameraOrthographicSize);
  void ResetBoundaryWithDuration(float cameraOrthographicSize, float duration);

  void OnResize() override;

  Object _leftSideCollider;
  Object _rightSideCollider;

 private:
  Vec2 AimAt(float cameraOrthographicSize);

  float _size = 0;
};

}  // namespace boats
