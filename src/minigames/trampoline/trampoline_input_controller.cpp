/*
 * Leaves each tap with the trampoline controller as power and perhaps an aim; a later tap in the
 * region replaces an unused aim.
 */
#include "minigames/trampoline/trampoline_input_controller.h"

namespace boats {

void TrampolineInputController::TouchClick(Vec2 position, int) {
  const Vec2 point = ScreenToWorld(position);
  trampolineController->IncreaseJumpPower();
  if (trampolineController->ClickInRegion(point)) trampolineController->heroDestinationPosition = point;
  onTap.Raise(point);
}

}  // namespace boats
