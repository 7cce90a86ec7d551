/*
 * Turns pointer events on the boat into start, rub and stop calls, and makes none while inactive.
 */
#include "garage/sponge_trigger.h"

namespace boats {

void SpongeTrigger::OnPointerDown(const PointerEvent&) {
  _isMouseDown = true;
  Start();
}

void SpongeTrigger::OnFrame() {
  if (!_isActive || !_isOver) return;
  // A finger that slid off and came back, still down, starts a new rub.
  if (_isMouseDown && !_isStartRub) Start();
  OnSpongeRub();
}

void SpongeTrigger::OnPointerExit(const PointerEvent&) {
  _isOver = false;
  Stop();
}

void SpongeTrigger::OnPointerUp(const PointerEvent&) {
  _isMouseDown = false;
  Stop();
}

void SpongeTrigger::Start() {
  if (!_isActive) return;
  _isStartRub = true;
  OnSpongeStart();
}

void SpongeTrigger::Stop() {
  if (!_isActive) return;
  _isStartRub = false;
  OnSpongeStop();
}

}  // namespace boats
