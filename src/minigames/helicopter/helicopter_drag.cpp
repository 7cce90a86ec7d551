/*
 * Flies the helicopter by physics: a finger moves the target of a soft joint, and the joint pulls
 * the body after it. EnterHelicopter begins the ride with a lift and a few gusts, and resting on
 * the pad long enough closes the island. OnExit undoes the ride, for the helicopter as well as for
 * the camera. _isTouchable is true only during a ride, and touches and zooms are ignored without
 * it.
 */
#include "minigames/helicopter/helicopter_drag.h"

#include "common/constants_boat.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/helicopter/helicopter_boundary.h"
#include "minigames/lean.h"
#include "ride/islands/island.h"
#include "ride/road/boat_scene_controller.h"
#include "shell/camera/link_position_camera.h"
#include "shell/touch/world_touch.h"

namespace boats {
namespace {

constexpr float kJointFrequency = 1;
constexpr Vec2 kLiftOffForce{0, 30};
constexpr float kGustInterval = 2;
// Each force is drawn from its box.
constexpr Rect kGusts[] = {{{-10, 0}, {40, 0}}, {{-40, 0}, {10, 0}}, {{-10, 0}, {40, 20}}};
constexpr Lean kNoseFirst{.degreesPerSpeed = -1, .limit = 45, .share = 0.5f};
constexpr float kLevellingSeconds = 2;
constexpr Vec2 kBoatCameraLimits{-6.5f, 10};
constexpr float kBoatCameraParallax = 0.5f;

bool IsPad(const Collision& collision) { return collision.object.Name() == ConstantsBoat::helicopterExit; }

void SetCameraFollow(Vec2 limits, float parallax, bool sideways) {
  const auto camera = LinkPositionCamera::Instance;
  camera->ResetYLimitMinMax(limits.x, limits.y);
  camera->yParallax = parallax;
  camera->x = sideways;
}

}  // namespace

void HelicopterDrag::OnCreate() {
  _initLocalPosition = object.LocalPosition();
  _rigid = object.Get<Rigidbody>();
  // Checks collisions along the whole path, so that a fast flight does not skip through a thin
  // wall.
  _rigid->continuous = true;
  _joint = object.Get<TargetJoint>();
  _joint->frequency = kJointFrequency;
  _joint->SetEnabled(false);
}

void HelicopterDrag::EnterHelicopter() {
  // Has to come before the gusts start, because it stops all routines.
  SetRiding(true);
  _rigid->AddForce(kLiftOffForce);
  StartRoutine(Gusts());
}

Routine HelicopterDrag::Gusts() {
  for (const Rect& gust : kGusts) {
    // The gusts come 2, 4 and 6 seconds after lift-off, then no more. Only the third can push
    // upwards.
    co_await Seconds(kGustInterval);
    _rigid->AddForce({Random::Range(gust.min.x, gust.max.x), Random::Range(gust.min.y, gust.max.y)});
  }
}

void HelicopterDrag::LinkCamera() {
  LinkPositionCamera::Instance->SetTargetHelicopter(object);
  SetCameraFollow(_cameraYLimitMinMax, _cameraYParallax, false);
}

void HelicopterDrag::OnExit() {
  SetRiding(false);
  // The boat's camera settings are fixed values, not ones saved when LinkCamera changed them.
  SetCameraFollow(kBoatCameraLimits, kBoatCameraParallax, true);
  // The levelling tween would otherwise go on turning the body after the angle is set to 0.
  Tweens::Kill(object);
  object.SetAngle(0);
  object.SetLocalPosition(_initLocalPosition);
  _rigid->Stop();
  exitDuration = kLandingSeconds;
}

void HelicopterDrag::SetRiding(bool riding) {
  _isTouchable = riding;
  BoatSceneController::instance->topCollider.SetActive(!riding);
  // Off at both ends of a ride; only a touch switches it on.
  _joint->SetEnabled(false);
  StopAllRoutines();
  if (_animator) _animator->SetBool("Run", riding);
}

void HelicopterDrag::Exit() { Island::CloseIsland(); }

void HelicopterDrag::OnTouchBegan(Vec3 point, int) {
  if (!_isTouchable) return;
  Tweens::Kill(object);
  // Keeps the grip where the finger took hold. With the helicopter at (3, 4) and the finger at (2,
  // 4) the offset is (1, 0), so a finger at (5, 4) steers for (6, 4) and nothing jumps.
  _offset = object.Position2D() - ScreenToWorld(point);
  _joint->SetEnabled(true);
  onGrabbed.Raise();
}

void HelicopterDrag::OnTouchMoved(Vec3 point, int) {
  if (!_isTouchable) return;
  // Goes a share of the way for each move event, by axis: with _speed at (0.2, 0.5), a gap of (10,
  // 4) moves the target by (2, 2).
  _joint->target += (ScreenToWorld(point) + _offset - _joint->target) * _speed;
  kNoseFirst.Apply(*_rigid);
}

void HelicopterDrag::OnTouchEnded(Vec3, int) {
  if (!_isTouchable) return;
  _joint->SetEnabled(false);
  // DeltaAngle gives the short way round: a rotation of 350 counts as -10, so it levels through 10
  // degrees and not a full turn. The tween belongs to the object, which lets the next grab kill
  // it.
  Tweens::Value(object, DeltaAngle(0, _rigid->Rotation()), 0.f, kLevellingSeconds,
                [body = _rigid](float angle) { body->SetRotation(angle); });
  onReleased.Raise();
}

void HelicopterDrag::OnCollisionEnter(const Collision& collision) {
  // Each new touchdown starts the wait afresh, so time from earlier bounces does not add up.
  if (IsPad(collision)) exitDuration = kLandingSeconds;
}

void HelicopterDrag::OnCollisionStay(const Collision& collision) {
  if (!IsPad(collision)) return;
  // Counts down from kLandingSeconds while the contact lasts; half a second of rest ends the ride.
  exitDuration -= Time::Delta();
  if (exitDuration < 0) Exit();
}

void HelicopterDrag::CameraZoomOut() {
  if (!_isTouchable) return;
  ZoomTo(_cameraZoomedOutOrtho);
  // The walls go to the wide edges at once, ahead of the slower camera, so they do not stand
  // inside the widening view.
  _helicopterBoundary->ResetBoundary(_cameraZoomedOutOrtho);
}

void HelicopterDrag::CameraZoomIn() {
  if (!_isTouchable) return;
  ZoomTo(_cameraDefaultZoomOrtho);
  // The walls close in over the same time as the camera. A jump could leave the helicopter outside
  // them.
  _helicopterBoundary->ResetBoundaryWithDuration(_cameraDefaultZoomOrtho, _cameraZoomDuration);
}

void HelicopterDrag::ZoomTo(float size) {
  _canZoomIn = size == _cameraZoomedOutOrtho;
  _canZoomOut = !_canZoomIn;
  // Starts from the camera's present size, so a zoom that interrupts another goes on from there.
  // The same call serves both directions.
  LinkPositionCamera::Instance->ZoomOut(Camera::Main()->orthographicSize, size, _cameraZoomDuration);
}

}  // namespace boats
