/*
 * Shifts scenery by a share of its target's travel since a recorded start. Here the inherited
 * offset holds the object's own starting place, not its distance from the target. Islands also
 * follow their view's culling events and can offer themselves to the camera.
 */
#include "shell/camera/link_position_parallax.h"

#include "shell/camera/link_position_camera.h"
#include "shell/camera/object_view.h"

namespace boats {

void LinkPositionParallax::OnFirstFrame() {
  _offset = object.Position();
  if (target) _tOffset = target.Position2D();
}

Vec2 LinkPositionParallax::ShiftedPlace() const {
  // An object placed at 10 with a share of 0.5 stands at 14 once the target has moved 8.
  return Vec2(_offset) + (target.Position2D() - _tOffset) * Vec2(xValue, yValue);
}

void LinkPositionParallax::UpdatePosition() {
  if (Follows()) MoveTo(ShiftedPlace());
}

void LinkPositionParallaxFrontIslands::UpdatePosition() {
  // Placed at 100 with a share of -0.5, it starts at 150 and is back at 100 when the target has
  // moved 100.
  if (Follows() || (target && _canMove)) MoveTo(ShiftedPlace() - Vec2(_offset.x * xValue, 0));
}

void LinkPositionIsland::OnCreate() {
  LinkPositionParallax::OnCreate();
  if (const auto view = object.Get<ObjectView>()) {
    view->CallWhenIn.Add(this, &Component::SetEnabled, true);
    view->CallWhenOut.Add(this, &Component::SetEnabled, false);
  }
}

void LinkPositionIsland::OnFirstFrame() {
  _offset = object.Position();
  // Only x is recorded; until SetOffsetY runs, vertical shift counts from a target height of 0.
  if (target) _tOffset.x = target.Position().x;
}

void LinkPositionIsland::SetOffsetY() {
  if (target) _tOffset.y = target.Position().y;
}

void LinkPositionIsland::SetTargetIsland() {
  if (LinkPositionCamera::Instance) LinkPositionCamera::Instance->_targetIsland = object;
}

void LinkPositionIsland::ResetTargetIsland() {
  if (LinkPositionCamera::Instance) LinkPositionCamera::Instance->_targetIsland = nullptr;
}

}  // namespace boats
