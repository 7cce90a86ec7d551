/*
 * Moves the hook by tween or by finger, and settles who may command it. A tap sends it out and
 * back by itself, a finger draws it along inside the boundary, and a catch hands its moves to the
 * caught object. The hook counts as busy from a tap or a catch until ResetHook frees it at the end
 * of a return. Each tweened move starts with StopMovement, so two never pull at once.
 */
#include "minigames/fishing/fishing_draggable_hook.h"

#include "common/constants_boat.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "shell/sound/sound.h"
#include "shell/touch/touch_target_dispatcher.h"

namespace boats {
namespace {

constexpr int kTouchPriority = 13;
constexpr float kDragSharePerMove = 0.125f;
constexpr float kStraightDown = -90;

}  // namespace

void FishingDraggableHook::OnCreate() {
  FishingPiece::OnCreate();
  ResetHook();
  _initialBoundary = _boundary;
  _dragAreaMaxLength = Distance(_boundary.minXY, _boundary.maxXY);
  // The waypoints are offsets from the rest position, which the base OnCreate has just recorded.
  for (const Vec2& offset : _dropWaypointsOffset) _dropWaypoints.emplace_back(Vec2(_initialLocalPosition) + offset, 0);
  sound = object.Get<Sound>();
}

void FishingDraggableHook::OnEnable() { TouchTargetDispatcher::Register(this, kTouchPriority); }
void FishingDraggableHook::OnDisable() { TouchTargetDispatcher::Unregister(this); }

void FishingDraggableHook::OnPause(bool paused) {
  // A finger still tracked at resume is let go, and the hook comes home; with no touch open,
  // Tracks makes this do nothing.
  if (!paused) TouchEnded({}, _touchId);
}

void FishingDraggableHook::OnTriggerEnter(Handle<Collider> other) {
  if (other->object.Name() == ConstantsBoat::backWater) sound->PlayRandomSound();
}

bool FishingDraggableHook::TouchBegan(Vec2, int fingerId) {
  // One finger at a time: a second one is refused and leaves _touchId as it was.
  if (std::exchange(_touchBegan, true)) return false;
  _touchId = fingerId;
  hookTrigger->SetEnabled(true);
  if (!IsBusy()) onCast.Raise();
  return true;
}

void FishingDraggableHook::TouchMoved(Vec2 position, int fingerId) {
  if (!Tracks(fingerId)) return;
  if (IsBusy()) {
    // A busy hook lets the finger go. _touchBegan turns false, so the later moves of this finger
    // fail Tracks.
    TouchEnded(position, fingerId);
    return MoveByDrag(ScreenToWorld(position));
  }
  // The return from the last drag would pull against this one, and end by switching the trigger off under it.
  StopMovement();
  // TouchBegan switched it on, but a return that finished since then has run ResetHook and
  // switched it off again.
  hookTrigger->SetEnabled(true);
  MoveByDrag(ScreenToWorld(position));
}

void FishingDraggableHook::TouchEnded(Vec2, int fingerId) {
  if (!Tracks(fingerId)) return;
  _touchBegan = false;
  // The caught object now drives the hook, and an empty return would kill the tween that carries
  // the catch on.
  if (hasCaught) return;
  rigid->SetKinematic(false);
  ComeBackEmpty(_defaultResetDuration);
}

void FishingDraggableHook::TryCatchObjectAtPosition(Vec2 screenPosition) {
  hookTrigger->SetEnabled(true);
  // Makes the hook busy, so a finger cannot steer it during the flight. ResetHook lifts this when
  // the return ends.
  canCatch = false;
  const Vec2 target = ScreenToWorld(screenPosition);
  const float duration = GetMoveTime(target);
  MoveByClick(target, duration, {this, &FishingDraggableHook::ComeBackEmpty, duration});
  onCast.Raise();
}

void FishingDraggableHook::ComeBackEmpty(float duration) {
  ResetPosition(duration, Ease::InOutSine, {this, &FishingDraggableHook::ResetHook});
}

float FishingDraggableHook::GetMoveTime(Vec2 target) const {
  // Time grows with distance from the rod's tip. With a boundary from -5 to 5 the diagonal is
  // about 14.14, so a target 7.07 away takes half of _maxMoveDuration. A target farther off than
  // the diagonal takes longer than the maximum, as nothing is clamped here.
  return Distance(_rodBasePoint.Position2D(), target) * _maxMoveDuration / _dragAreaMaxLength;
}

void FishingDraggableHook::MoveByClick(Vec2 target, float duration, Action onComplete) {
  ResetRigidbody(false);
  StopMovement();
  _moveFishingHookTween = Steer(Tweens::Move(object, target, duration), Ease::OutCubic, onComplete);
}

void FishingDraggableHook::MoveByDrag(Vec2 target) {
  ResetRigidbody(true);
  const Vec2 reachable = glm::clamp(target, _boundary.minXY, _boundary.maxXY);
  // An eighth of the remaining way for each move event, whatever the time between them: with the
  // goal at x = 4, a hook at 0 goes to 0.5, then to 0.9375.
  object.SetPosition(Lerp(object.Position2D(), reachable, kDragSharePerMove));
  RotateHookTowardsDirection();
}

void FishingDraggableHook::ResetPosition(float duration, Ease ease, Action onComplete) {
  StopMovement();
  // Must follow StopMovement, which silences the same source.
  _source->Play();
  _resetFishingHookTween = Steer(Tweens::LocalMove(object, _initialLocalPosition, duration), ease, {this, [=, this] {
                                                                                                      _source->Stop();
                                                                                                      onComplete();
                                                                                                    }});
}

void FishingDraggableHook::DropObject(float duration, Action onComplete) {
  StopMovement();
  _moveFishingHookTween = Steer(Tweens::LocalPath(object, _dropWaypoints, duration, Tweens::PathType::CatmullRom),
                                Ease::InSine, onComplete);
}

Tween FishingDraggableHook::Steer(Tween move, Ease ease, Action onComplete) {
  return move.SetEase(ease).OnUpdate(this, &FishingDraggableHook::RotateHookTowardsDirection).OnComplete(onComplete);
}

void FishingDraggableHook::RotateHookTowardsDirection() {
  // Zero when the hook hangs straight below the tip (-90 less -90). Below and to the right at 45
  // degrees, the direction is -45 and the tilt 45.
  const float inclinationAngle = AngleOf(_hookBasePoint.Position2D() - _rodBasePoint.Position2D()) - kStraightDown;
  object.SetLocalAngle(LerpAngle(object.LocalAngle(), inclinationAngle, Time::Delta() * _hookRotationSpeed));
}

void FishingDraggableHook::StopMovement() {
  _moveFishingHookTween.Kill();
  _resetFishingHookTween.Kill();
  _source->Stop();
}

void FishingDraggableHook::SetDragBoundaries() {
  // Turns offsets into world positions: with the tip at (3, 2), -5 to 5 becomes (-2, -3) to (8,
  // 7). It adds to what is there, so ResetDragBoundaries must come between two calls.
  _boundary.minXY += _rodBasePoint.Position2D();
  _boundary.maxXY += _rodBasePoint.Position2D();
}

void FishingDraggableHook::ResetRigidbody(bool isKinematic) {
  rigid->SetKinematic(isKinematic);
  rigid->Stop();
}

void FishingDraggableHook::ResetHook() {
  hookTrigger->SetEnabled(false);
  hasCaught = false;
  canCatch = true;
}

void FishingDraggableHook::ResetObject() {
  // Before OnCreate, _initialBoundary still holds its defaults, and restoring it would overwrite
  // the boundary that was set up.
  if (!Created()) return;
  StopMovement();
  ResetRigidbody(true);
  // The return that would have run ResetHook has just been killed, so the flags are cleared here.
  _touchBegan = hasCaught = false;
  canCatch = true;
  ResetTransform();
  ResetDragBoundaries();
}

}  // namespace boats
