/*
 * Sets the rollers' angle and the visible building hint afresh each frame.
 */
#include "minigames/construction/yard_scenery.h"

namespace boats {

void ConveyorRollers::OnLateFrame() {
  // Rolling without slip: with radius 0.3, a conveyor at x = 0.3 gives -1 radian, about -57.3
  // degrees.
  const float angle = -_conveyor.LocalPosition().x / _radius * kRadToDeg;
  for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).SetLocalAngle(angle);
}

void BuildingHint::OnFrame() {
  const Object missing = Missing();
  // An empty result matches no set outline, so all are hidden.
  for (const Object outline : {_body, _mast, _propeller, _builder}) outline.SetActive(outline == missing);
}

Object BuildingHint::Missing() const {
  if (_manager->_cancelAllActions) return {};
  // Tested first, because the sockets below come from a fitted body.
  if (!_manager->HasBody()) return _body;
  if (_manager->constructMastPosition.ChildCount() == 0) return _mast;
  if (_manager->propellerPosition.ChildCount() + _manager->propellerBigPosition.ChildCount() == 0) return _propeller;
  return _builder;
}

}  // namespace boats
