#pragma once

#include "engine/physics/joint.h"
#include "minigames/touch_handler.h"

namespace boats {

class TrampolineController;

// Lets a finger carry the hero, throw it, or pull it into the cloth.
class TrampolineHeroDrag : public OneFingerHandler {
 public:
  TrampolineHeroDrag() : OneFingerHandler(10) {}

  void SetupDrag(Handle<TrampolineController> trampoline);
  // Lets go without a word to the game.
  void ResetDrag();
  void ResetDragBounds(Rect bounds) { _trampolineBounds = bounds; }

 private:
  bool FingerLanded(Vec2 position) override;
  void FingerMoved(Vec2 position) override;
  void FingerLifted(Vec2 position) override;

  Handle<TrampolineController> _trampolineController;
  Handle<Rigidbody> _heroRiggidBody;
  Handle<TargetJoint> _joint;
  Rect _trampolineBounds{};
  Vec2 _touchOffset{0};
};

}  // namespace boats
