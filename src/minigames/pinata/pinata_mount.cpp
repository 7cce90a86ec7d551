/*
 * Switches the pinata's body between swinging on its spring and being held still at its rest
 * place. Late in each frame the rope is drawn to wherever the figure now is, and the figure is
 * tilted to match.
 */
#include "minigames/pinata/pinata_mount.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace boats {

void PinataMount::OnCreate() {
  _body = object.Get<Rigidbody>();
  _restPosition = object.LocalPosition();
  Hold();
}

void PinataMount::OnLateFrame() {
  constexpr float kDegreesPerUnit = 32;
  const Vec2 bough = _rope->object.Position2D();
  _rope->points = {bough, _figure.Position2D()};
  // A figure 0.5 units to the right of the bough is turned by 16 degrees.
  _figure.SetLocalAngle(kDegreesPerUnit * (_figure.Position().x - bough.x));
}

void PinataMount::Release() {
  _body->SetKinematic(false);
  _spring->SetEnabled(true);
}

void PinataMount::Hold() {
  _spring->SetEnabled(false);
  _body->SetKinematic(true);
  _body->Stop();
  object.SetLocalPosition(_restPosition);
}

}  // namespace boats
