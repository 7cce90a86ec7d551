#pragma once

#include "engine/tween/tween.h"
#include "minigames/crane/crane_part.h"

namespace boats {

class Hook;

// The carriage on the crane's rail. Dragging it pulls the hook along.
class HookBase : public CranePart {
 public:
  HookBase() : CranePart(10) {}

  // The ends of the rail and the hook's resting height, in the world.
  void SetInitData(float minX, float maxX, float hookPositionY);
  void MoveHookBase(Vec3 target);
  void MoveHook();
  void ResetPosition();
  // Resets the hook too.
  void ResetOnIslandClose();

  void TouchClick(Vec2 position, int fingerId) override;

  Handle<Hook> _hook;

 private:
  bool FingerLanded(Vec2 position) override;
  void FingerMoved(Vec2 position) override;
  void FingerLifted(Vec2) override { ResetPosition(); }

  Sequence _resetHookBaseSequence;
  float _hookBaseMinX = 0;
  float _hookBaseMaxX = 0;
  float _hookInitPositionY = 0;
};

}  // namespace boats
