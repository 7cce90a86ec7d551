/*
 * Drags the hero through a target joint, so the physics keeps its speed for a throw. Landing and
 * lifting a finger write the state that the trampoline controller reads on its next physics step.
 */
#include "minigames/trampoline/trampoline_hero_drag.h"

#include "minigames/trampoline/trampoline_controller.h"

namespace boats {

void TrampolineHeroDrag::SetupDrag(Handle<TrampolineController> trampoline) {
  _trampolineController = trampoline;
  _heroRiggidBody = object.Get<Rigidbody>();
  _joint = object.Get<TargetJoint>();
}

void TrampolineHeroDrag::ResetDrag() {
  // EndTouch would run FingerLifted and report DragEnded, which a reset must not do.
  ForgetFinger();
  _joint->SetEnabled(false);
}

bool TrampolineHeroDrag::FingerLanded(Vec2 position) {
  // Keeps the grip: a hero at x 2 held at 2.5 has an offset of -0.5, so a finger at 3.5 asks for
  // 3.
  _touchOffset = object.Position2D() - ScreenToWorld(position);
  _joint->SetEnabled(true);
  _trampolineController->currentState = TrampolineStates::Dragging;
  _trampolineController->onGrab.Raise();
  return true;
}

void TrampolineHeroDrag::FingerMoved(Vec2 position) {
  _joint->target = glm::clamp(ScreenToWorld(position) + _touchOffset, _trampolineBounds.min, _trampolineBounds.max);
}

void TrampolineHeroDrag::FingerLifted(Vec2) {
  _joint->SetEnabled(false);
  _heroRiggidBody->freezeRotation = true;
  _trampolineController->currentState = TrampolineStates::DragEnded;
}

}  // namespace boats
