/*
 * Moves, balances and aims objects. The drift runs on physics steps and the centre of mass is set
 * once at creation. The gaze is a routine that a trigger entry starts and the exit ends by
 * clearing the shared target.
 */
#include "shell/behaviours/motion.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"

namespace boats {

void InfinityMoving::OnPhysicsStep() {
  SetLocalPositionX(object, object.LocalPosition().x + xSpeed * Time::kPhysicsStep);
}

void CenterOfMass::OnCreate() {
  object.Get<Rigidbody>()->centerOfMass = _centerOfMass ? Vec2(_centerOfMass.LocalPosition()) : _offset;
}

void LookAtTransform::OnTriggerEnter(Handle<Collider> other) {
  if (!other->object.HasTag(_targetTag)) return;
  _target = other->object;
  StartRoutine(Watch());
}

void LookAtTransform::OnTriggerExit(Handle<Collider> other) {
  // Watch sees the cleared target when its present wait ends, at most about 0.1 s later.
  if (other && other->object.HasTag(_targetTag)) _target = nullptr;
}

Routine LookAtTransform::Watch() {
  constexpr float kGlanceInterval = 0.1f;
  while (_target) {
    // One angle, measured from the main pivot, serves all eyes, so they stay parallel.
    const float angle = AngleOf(_target.Position2D() - _mainPivot.Position2D());
    for (const Object& eye : _eyesPivot) Tweens::LocalRotate(eye, Vec3(0, 0, angle), _pupilReaction);
    co_await Seconds(kGlanceInterval);
  }
}

}  // namespace boats
