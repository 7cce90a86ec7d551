/*
 * Moves an object by pointer drag, keeping the offset noted at the start, or by a 0.2-second glide
 * to a set place at a tap.
 */
#include "minigames/construction/simple_movers.h"

#include "engine/tween/tweens.h"
#include "shell/touch/world_touch.h"

namespace boats {

void DragShipSail::OnBeginDrag(const PointerEvent& event) {
  _offset = object.Position2D() - ScreenToWorld(event.position);
}

void DragShipSail::OnDrag(const PointerEvent& event) { object.SetPosition(ScreenToWorld(event.position) + _offset); }

void ShipsSideSelect::TouchClick(Vec2, int) {
  constexpr float kSeconds = 0.2f;
  Tweens::Move(object, _shipSide.Position(), kSeconds);
}

}  // namespace boats
