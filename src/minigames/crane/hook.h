#pragma once

#include "engine/tween/tween.h"
#include "minigames/crane/crane_part.h"

namespace boats {

class CraneBlock;
class CraneBlocks;
class CraneHero;
class HookBase;
class ShipContainer;

// The crane's hook. It follows a finger or runs an errand after a tap, and pulls the carriage along. It measures its
// place at its first frame, so keep it disabled until the island is open.
class Hook : public CranePart {
 public:
  // A recipe gives x from the hook's start and y from its resting height; the first frame makes them absolute.
  struct Boundary {
    float minX = -8.3f;
    float maxX = 6;
    float minY = -4;
    float maxY = 2.5f;
  };

  static constexpr float kRestAboveStart = 2;

  Hook() : CranePart(8) {}

  Object BlockPosition() const { return _blockPosition; }
  bool hasBlock() const { return bool(catchedBlock); }
  // The hook or its carriage.
  bool IsCraneDragged() const;

  void MoveHook(Vec3 target);
  void MoveHookBase(Vec3 target);
  // Up to the resting height, under the carriage.
  void ResetPosition(Action onComplete = {}, float duration = kLiftSeconds);
  void Catch(Handle<CraneBlock> block);
  void DropCatched();
  // Gives up whatever errand a tap has started.
  void StopMoveByClick();
  void MoveByClick(Vec3 target, float duration, Action onComplete = {});
  void MoveByClickX(float x, float duration, Action onComplete = {});
  void MoveByClickY(float y, float duration, Action onComplete = {});
  float GetMoveTime(float toX) const { return std::abs(object.Position().x - toX) / _dragAreaLenght; }
  bool IsHookInBoundary(float x) const { return x >= _hookBaseMinX && x <= _boundary.maxX; }
  void ResetOnIslandClose();

  void OnFirstFrame() override;
  void TouchClick(Vec2, int) override { DropCatched(); }

  Handle<ShipContainer> shipContainer;
  Handle<CraneBlocks> blocksContainer;
  Handle<CraneBlock> catchedBlock;
  Event<> onCatch;
  Event<> onDrop;

  Object _blockPosition;
  Handle<CraneHero> _craneHero;
  Handle<HookBase> _hookBase;
  Boundary _boundary;
  float _hookBaseMinX = -1.9f;

 private:
  bool FingerLanded(Vec2 position) override;
  void FingerMoved(Vec2 position) override { MoveHook(FingerTarget(position)); }
  void FingerLifted(Vec2 position) override;
  void RunErrand(Tween move, Action onComplete);
  void StopReturning();

  float _dragAreaLenght = 1;
  float _initPositionY = 0;
  Tween _resetHookMovement;
  Tween _resetHookBaseMovement;
  Tween _craneMove;
};

}  // namespace boats
