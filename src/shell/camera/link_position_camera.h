#pragma once

#include "shell/camera/link_position.h"

namespace engine {
class Camera;
}

namespace boats {

class BoatDrag;

// Moves the ride's camera: along with its target, up and down by a curve, and a little ahead of a fast boat.
class LinkPositionCamera : public LinkPosition {
 public:
  static inline Handle<LinkPositionCamera> Instance;

  // With `fade` the height blends over a second.
  void SetTarget(Object followed, bool fade);
  // The look-ahead keeps watching the boat that was followed before.
  void SetTargetHelicopter(Object followed) { target = followed; }
  // Jumps there and stands still until it gets a target again.
  void SetTarget(Vec2 point);

  // From that share of the camera's first size back to all of it.
  void ZoomOut(float from, float duration);
  // Between two sizes.
  void ZoomOut(float from, float to, float duration);

  void ResetXEnabled(bool enabled) { x = enabled; }
  void ResetXLimitMinMax(float min, float max) { xLimitMinMax = {min, max}; }
  void ResetYLimitMinMax(float min, float max) { yLimitMinMax = {min, max}; }
  void ResetYParallax(float value) { yParallax = value; }
  void ChangeYOffset(float value) { yOffset += value; }

  // The left and right edges of a view of that size: from the camera, and in the world.
  Vec2 GetCameraMinMaxHorizontal(float orthographicSize) const;
  Vec2 GetCameraMinMaxHorizontalWorldPosition(float orthographicSize) const;

  void UpdatePosition() override;
  void OnCreate() override;

  bool xLimitation = false;
  Vec2 xLimitMinMax{0, 100};
  float yOffset = 0;
  float yParallax = 0.5f;
  Vec2 yLimitMinMax{-10, 30};
  Curve yCurve = Curve::Linear({{0, 0}, {1, 1}});
  bool boatOffsetEnabled = true;
  Object _targetIsland;

 private:
  float Height() const;
  float LookAheadGoal() const;
  void BlendTo(Vec2 place);
  Routine Zoom(float from, float to, float duration);

  Handle<Camera> _camera;
  Handle<BoatDrag> _targetBoat;
  float _initialZoom = 0;
  float _boatOffset = 0;
  bool _setting = false;
  float _settingElapsed = 0;
  RoutineId _zoomOutCoroutine;
};

}  // namespace boats
