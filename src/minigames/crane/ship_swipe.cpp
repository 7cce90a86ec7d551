/*
 * Compares where the finger landed and lifted, and asks the ship to sail if it ended more than
 * `_swipeOffset` to the right; height and path don't count.
 */
#include "minigames/crane/ship_swipe.h"

#include "minigames/crane/ship_container.h"
#include "ride/islands/island.h"

namespace boats {

void ShipSwipe::OnFirstFrame() { _island->onClose.Add(this, &ShipSwipe::ForgetFinger); }

void ShipSwipe::OnFrame() { _hint.SetActive(_ship->CanSailOut()); }

bool ShipSwipe::FingerLanded(Vec2 position) {
  _startPosition = position;
  onTouch.Raise();
  return true;
}

void ShipSwipe::FingerLifted(Vec2 position) {
  if (position.x - _startPosition.x > _swipeOffset) _ship->SailOut();
}

}  // namespace boats
