/*
 * Plays a scripted entrance with physics held off, then hands the object over to the simulation.
 * OnFirstFrame shrinks it and sets the timer, FallOut runs the tweens, and ComeUnderPhysics ends
 * them.
 */
#include "ride/cargo/falling_object_animation.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "ride/road/boat_scene_controller.h"

namespace boats {
namespace {

constexpr float kStartScale = 0.1f;
constexpr Vec3 kPopUp{-0.5f, 0.5f, 0};
constexpr Vec3 kFall{-6, -7, 0};

}  // namespace

void FallingObjectAnimation::OnCreate() {
  if (!parent && BoatSceneController::instance) parent = BoatSceneController::instance->bouyContainer;
  _body = object.Get<Rigidbody>();
  _collider = object.Get<PolygonCollider>();
}

void FallingObjectAnimation::OnFirstFrame() {
  // Keeps gravity from moving the object while it waits and while the tweens place it.
  _body->type = BodyType::Kinematic;
  rotationAngle = {0, 0, isRotating ? 180 : 0};
  object.SetLocalScale(kStartScale);
  object.SetEuler(Vec3(0));
  object.SetParent(parent);
  CallLater("FallOut", timeBeforeAnimation, [this] { FallOut(); });
}

void FallingObjectAnimation::FallOut() {
  // In flight it passes through whatever lies in its path.
  _collider->SetEnabled(false);
  const Vec3 start = WithZ(object.Position(), 0);
  // With a duration of 1 the pop takes 0.5 seconds and the fall a full 1, so physics takes over
  // after 1.5. Both targets are measured from the start, not from each other.
  const float popSeconds = animatioDuration / 2;
  Sequence(object)
      .Append(Tweens::Move(object, start + kPopUp, popSeconds).SetEase(move_Ease))
      .Join(Tweens::Rotate(object, rotationAngle, popSeconds).SetEase(move_Ease))
      .Join(Tweens::Scale(object, scaleMultiplier, popSeconds))
      .Append(Tweens::Move(object, start + kFall, animatioDuration).SetEase(move_Ease))
      .Join(Tweens::Rotate(object, Vec3(0, 0, 360), animatioDuration).SetEase(move_Ease))
      .OnComplete(this, &FallingObjectAnimation::ComeUnderPhysics);
}

void FallingObjectAnimation::ComeUnderPhysics() {
  _body->type = BodyType::Dynamic;
  _collider->SetEnabled(true);
}

}  // namespace boats
