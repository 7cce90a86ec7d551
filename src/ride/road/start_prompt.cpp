#include "ride/road/start_prompt.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "ride/boat/boat_drag.h"

namespace boats {

// Late in the frame, since the water takes the same tap as a brake.
void StartPrompt::OnLateFrame() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.fingerId == _finger && touch.IsOver()) {
      _finger = -1;
      _sendOffWanted = true;
    }
    if (EventSystem::IsOverUi(touch.position)) continue;
    _onPlay.Raise();
    if (!_button.ActiveInHierarchy()) continue;
    if (touch.phase == TouchPhase::Began && _button.Get<RectTransform>()->ContainsScreenPoint(touch.position)) {
      _finger = touch.fingerId;
      _onPress.Raise();
    }
    _onAnswered.Raise();
  }
  if (_sendOffWanted) SendBoatOff();
}

// The button shows while the hero is still jumping aboard, so an early tap waits for him.
void StartPrompt::SendBoatOff() {
  const Handle<BoatDrag> boat = BoatDrag::instance;
  if (!boat || !boat->isTouchable) return;
  _sendOffWanted = false;
  float& speed = boat->rigid->velocity.x;
  speed = std::max(speed, _sendOffSpeed);
}

}  // namespace boats
