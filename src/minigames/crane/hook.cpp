/*
 * The hook moves in steps under a finger, or by tweens after a tap. Tapped moves go through
 * RunErrand, which pulls the carriage along at each update, while the return to rest has its own
 * pair of tweens. StopMoveByClick kills both kinds and clears the flags by which the pile, the
 * ship and the blocks mark an errand. OnFirstFrame has to run before the limits are used, because
 * it makes them absolute.
 */
#include "minigames/crane/hook.h"

#include "engine/tween/tweens.h"
#include "minigames/crane/crane_block.h"
#include "minigames/crane/crane_blocks.h"
#include "minigames/crane/crane_hero.h"
#include "minigames/crane/hook_base.h"
#include "minigames/crane/ship_container.h"

namespace boats {
namespace {

constexpr float kCarriageShare = 0.1f;

}  // namespace

void Hook::OnFirstFrame() {
  const Vec2 start = object.Position();
  _initPositionY = start.y + kRestAboveStart;
  // The width is taken while the limits are still relative: 8.3 + 6 = 14.3 by default. After the
  // shift below, the sum would depend on where the hook starts.
  _dragAreaLenght = std::abs(_boundary.minX) + std::abs(_boundary.maxX);
  _boundary = {_boundary.minX + start.x, _boundary.maxX + start.x, _boundary.minY + _initPositionY,
               _boundary.maxY + _initPositionY};
  _hookBaseMinX += start.x;
  shipContainer->maxBoundaryX = _boundary.maxX;
  _hookBase->SetInitData(_hookBaseMinX, _boundary.maxX, _initPositionY);
}

bool Hook::IsCraneDragged() const { return IsTouchBegan() || _hookBase->IsTouchBegan(); }

bool Hook::FingerLanded(Vec2) {
  if (shipContainer->Clicked || IsCraneDragged()) return false;
  StopMoveByClick();
  _craneHero->OnCraneMovement(true);
  PlayRailSound();
  return true;
}

void Hook::FingerLifted(Vec2) {
  _craneHero->OnCraneMovement(false);
  if (shipContainer->inTrigger && hasBlock()) {
    DropCatched();
  } else {
    ResetPosition();
  }
}

void Hook::MoveHook(Vec3 target) {
  target.x = Clamp(target.x, _boundary.minX, _boundary.maxX);
  target.y = Clamp(target.y, _boundary.minY, _boundary.maxY);
  object.SetPosition(Lerp(object.Position(), target, kFollowShare));
  // The carriage gets the hook's new position, not the finger's, so it trails the hook.
  MoveHookBase(object.Position());
}

void Hook::MoveHookBase(Vec3 target) {
  PlayRailSound();
  const Vec3 carriage = _hookBase->object.Position();
  const Vec3 goal{Clamp(target.x, _hookBaseMinX, _boundary.maxX), carriage.y, target.z};
  _hookBase->object.SetPosition(Lerp(carriage, goal, kCarriageShare));
}

void Hook::ResetPosition(Action onComplete, float duration) {
  if (!Enabled()) return;  // A finger may lift just after the island has closed.
  StopReturning();
  _craneHero->PlayAnimation(CraneHero::craneMoveTag);
  _resetHookMovement = Tweens::MoveY(object, _initPositionY, duration).OnComplete(onComplete);
  // A hook within the carriage's range has the carriage come over it; one outside goes back under
  // the carriage. With a start at x 0 and the default limits of -1.9 and 6, a hook at 3 stays in
  // its column, and one at -5 moves sideways.
  const float x = object.Position().x;
  _resetHookBaseMovement = IsHookInBoundary(x) ? Tweens::MoveX(_hookBase->object, x, duration)
                                               : Tweens::MoveX(object, _hookBase->object.Position().x, duration);
}

void Hook::Catch(Handle<CraneBlock> block) {
  catchedBlock = block;
  onCatch.Raise();
}

void Hook::DropCatched() {
  StopMoveByClick();  // The lift below would cut an errand short and leave its flag set.
  // The hook is emptied before the calls below, so listeners to `onDrop` already find `hasBlock`
  // false.
  if (const auto block = std::exchange(catchedBlock, nullptr)) {
    block->DropBlock();
    onDrop.Raise();
  }
  ResetPosition();
}

void Hook::StopMoveByClick() {
  _craneMove.Kill();
  StopReturning();
  blocksContainer->isClicked = shipContainer->Clicked = CraneBlock::Clicked = false;
}

void Hook::StopReturning() {
  _resetHookMovement.Kill();
  _resetHookBaseMovement.Kill();
}

void Hook::MoveByClick(Vec3 target, float duration, Action onComplete) {
  StopMoveByClick();
  RunErrand(Tweens::Move(object, target, duration), std::move(onComplete));
}

void Hook::MoveByClickX(float x, float duration, Action onComplete) {
  // Nothing is stopped first, unlike in MoveByClick: that would clear the flag of the errand this
  // move is a step of.
  RunErrand(Tweens::MoveX(object, x, duration), std::move(onComplete));
}

void Hook::MoveByClickY(float y, float duration, Action onComplete) {
  RunErrand(Tweens::MoveY(object, y, duration), std::move(onComplete));
}

void Hook::RunErrand(Tween move, Action onComplete) {
  _craneMove = move.OnUpdate(this, [this] { MoveHookBase(object.Position()); }).OnComplete(onComplete);
}

void Hook::ResetOnIslandClose() {
  StopMoveByClick();
  _craneHero->OnCraneMovement(false);
  // The block is let go without DropBlock or `onDrop`.
  catchedBlock = nullptr;
  GoHome();
}

}  // namespace boats
