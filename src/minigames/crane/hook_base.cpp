/*
 * Dragging the carriage moves it a share of the way to the finger and makes the hook trail it;
 * lifting the finger brings the hook to its resting height beneath it. The limits and that height
 * are zero until the hook supplies them through SetInitData.
 */
#include "minigames/crane/hook_base.h"

#include "engine/tween/tweens.h"
#include "minigames/crane/hook.h"

namespace boats {
namespace {

constexpr float kHookShare = 0.12f;

}  // namespace

void HookBase::SetInitData(float minX, float maxX, float hookPositionY) {
  _hookBaseMinX = minX;
  _hookBaseMaxX = maxX;
  _hookInitPositionY = hookPositionY;
}

bool HookBase::FingerLanded(Vec2) {
  // The hook refuses a finger in the same way while the carriage is held, so the two are not
  // dragged at once.
  if (_hook->IsTouchBegan()) return false;
  _hook->StopMoveByClick();
  PlayRailSound();
  return true;
}

void HookBase::FingerMoved(Vec2 position) {
  PlayRailSound();
  MoveHookBase(FingerTarget(position));
}

void HookBase::TouchClick(Vec2, int) { _hook->DropCatched(); }

void HookBase::MoveHookBase(Vec3 target) {
  const Vec3 goal{Clamp(target.x, _hookBaseMinX, _hookBaseMaxX), object.Position().y, target.z};
  object.SetPosition(Lerp(object.Position(), goal, kFollowShare));
  MoveHook();
}

void HookBase::MoveHook() {
  SetPositionX(_hook->object, Lerp(_hook->object.Position().x, object.Position().x, kHookShare));
}

void HookBase::ResetPosition() {
  _resetHookBaseSequence.Kill();
  _resetHookBaseSequence = Sequence(this)
                               .Append(Tweens::MoveX(_hook->object, object.Position().x, kLiftSeconds))
                               .Join(Tweens::MoveY(_hook->object, _hookInitPositionY, kLiftSeconds));
}

void HookBase::ResetOnIslandClose() {
  // This sequence moves the hook, so it ends before the hook is sent home.
  _resetHookBaseSequence.Kill();
  _hook->ResetOnIslandClose();
  GoHome();
}

}  // namespace boats
