/*
 * Sets the two walls at the left and right edge of the camera's view, at once or over a given
 * time. Both ways go through AimAt, which remembers the size so that a resized screen can be
 * fitted again.
 */
#include "minigames/helicopter/helicopter_boundary.h"

#include "engine/tween/tweens.h"
#include "shell/camera/link_position_camera.h"

namespace boats {

void HelicopterBoundary::ResetBoundary(float cameraOrthographicSize) {
  const Vec2 edges = AimAt(cameraOrthographicSize);
  // The height comes from this object, whereas the timed way below changes only x.
  _leftSideCollider.SetPosition(WithX(object.Position(), edges.x));
  _rightSideCollider.SetPosition(WithX(object.Position(), edges.y));
}

void HelicopterBoundary::ResetBoundaryWithDuration(float cameraOrthographicSize, float duration) {
  const Vec2 edges = AimAt(cameraOrthographicSize);
  Tweens::MoveX(_leftSideCollider, edges.x, duration);
  Tweens::MoveX(_rightSideCollider, edges.y, duration);
}

void HelicopterBoundary::OnResize() {
  // Zero means that no size has been asked for yet. A resize during a timed move puts the walls
  // straight at their final places.
  if (_size > 0) ResetBoundary(_size);
}

// Stops the walls, and gives the left and right edge.
Vec2 HelicopterBoundary::AimAt(float cameraOrthographicSize) {
  _size = cameraOrthographicSize;
  // A move still running would drag the wall away from its new place.
  Tweens::Kill(_leftSideCollider);
  Tweens::Kill(_rightSideCollider);
  return LinkPositionCamera::Instance->GetCameraMinMaxHorizontalWorldPosition(_size);
}

}  // namespace boats
