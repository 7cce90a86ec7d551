/*
 * Steers the camera each late frame: it clamps the target's x, adds an eased look-ahead and takes
 * the height from a curve. The result goes through MoveTo, or through BlendTo while a fade to a
 * new target lasts; both then move the followers. Zooming runs apart from this, as a routine that
 * writes only the camera's size.
 */
#include "shell/camera/link_position_camera.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_view.h"
#include "ride/boat_data.h"

namespace boats {
namespace {

constexpr float kSettingDuration = 1;
constexpr float kFastSpeed = 3;
constexpr float kLookAhead = 3;
constexpr float kDraggedLookAheadFactor = -0.25f;
constexpr float kSlowDecay = 0.8f;
// Shares of the remaining way, per frame.
constexpr float kLookAheadEasing = 0.02f;
constexpr float kRecentreEasing = 0.04f;

float BoatDragFactor() {
  if (!BoatDrag::instance) return 0;
  // A dragged boat turns the look-ahead round: 3 * -0.25 puts the goal 0.75 behind the direction
  // of travel.
  return BoatDrag::instance->isDraging ? kDraggedLookAheadFactor : 1;
}

}  // namespace

// The base OnCreate is not called, so the camera subscribes to no leader and updates itself in
// OnLateFrame.
void LinkPositionCamera::OnCreate() {
  Instance = this;
  _camera = object.Get<Camera>();
  if (BoatData::instance && BoatData::instance->currentBoatView) {
    yOffset += BoatData::instance->currentBoatView->resetCameraYOffset;
  }
  _initialZoom = _camera->orthographicSize;
}

void LinkPositionCamera::SetTarget(Object followed, bool fade) {
  target = followed;
  _targetBoat = followed ? followed.Get<BoatDrag>() : nullptr;
  _setting = fade;
}

void LinkPositionCamera::SetTarget(Vec2 point) {
  target = nullptr;
  _targetBoat = nullptr;
  object.SetPosition(point);
  // Without a target UpdatePosition returns early, so the followers have to be moved here.
  UpdateSubscribes();
}

void LinkPositionCamera::UpdatePosition() {
  if (!Follows()) return;
  const float targetX = target.Position().x;
  // The limits hold for the followed x alone; the look-ahead is added afterwards and can carry the
  // camera past them.
  const float followedX = xLimitation ? Clamp(targetX, xLimitMinMax.x, xLimitMinMax.y) : targetX;
  _boatOffset = boatOffsetEnabled ? Lerp(_boatOffset, LookAheadGoal(), kLookAheadEasing)
                                  : Lerp(_boatOffset, 0.f, kRecentreEasing);
  const Vec2 place{followedX + _boatOffset, Height()};
  if (_setting) {
    BlendTo(place);
  } else {
    MoveTo(place);
  }
}

float LinkPositionCamera::Height() const {
  const float min = yLimitMinMax.x;
  const float max = yLimitMinMax.y;
  // With limits -10 and 30, no offset, parallax 0.5 and a target at height 20, the raw height is
  // 10. That is 0.5 of the range, which a straight curve maps back to 10.
  return Lerp(min, max, yCurve.Evaluate(InverseLerp(min, max, yOffset + target.Position().y * yParallax)));
}

float LinkPositionCamera::LookAheadGoal() const {
  if (!_targetBoat) return 0;
  const float speed = _targetBoat->object.Get<Rigidbody>()->velocity.x;
  if (std::abs(speed) >= kFastSpeed) return Sign(speed) * kLookAhead * BoatDragFactor();
  // The goal is the whole way from boat to island, so the camera eases towards centring on the
  // island.
  if (_targetIsland && !_targetBoat->isDraging) return _targetIsland.Position().x - _targetBoat->object.Position().x;
  // The goal is 0.8 of the present offset and the easing covers 0.02 of the gap, so the offset
  // loses just 0.4 percent a frame.
  return _boatOffset * kSlowDecay;
}

void LinkPositionCamera::BlendTo(Vec2 place) {
  _settingElapsed = Clamp01(_settingElapsed + Time::Delta() / kSettingDuration);
  // Only the height blends, x is taken at once. The growing share applies to the height already
  // reached, not to the one at the start.
  object.SetPosition(Vec2(place.x, Lerp(object.Position().y, place.y, _settingElapsed)));
  // The clamp yields exactly 1 at the end, so the equality test is reliable.
  if (_settingElapsed == 1) {
    _settingElapsed = 0;
    _setting = false;
  }
  UpdateSubscribes();
}

void LinkPositionCamera::ZoomOut(float from, float duration) { ZoomOut(_initialZoom * from, _initialZoom, duration); }

void LinkPositionCamera::ZoomOut(float from, float to, float duration) {
  // Two zooms running together would both write the camera's size.
  StopRoutine(_zoomOutCoroutine);
  _zoomOutCoroutine = StartRoutine(Zoom(from, to, duration));
}

Routine LinkPositionCamera::Zoom(float from, float to, float duration) {
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    // The last step writes `to` itself, so the size ends exact however long the frame was.
    _camera->orthographicSize = elapsed < duration ? Lerp(from, to, elapsed / duration) : to;
    co_await NextFrame();
  }
}

Vec2 LinkPositionCamera::GetCameraMinMaxHorizontal(float orthographicSize) const {
  // A size of 10 at an aspect of 1.5 gives -15 and 15.
  return Vec2(-1, 1) * _camera->Aspect() * orthographicSize;
}

Vec2 LinkPositionCamera::GetCameraMinMaxHorizontalWorldPosition(float orthographicSize) const {
  return GetCameraMinMaxHorizontal(orthographicSize) + object.Position().x;
}

}  // namespace boats
