#include "minigames/pinata/pinata_mount.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace boats {

void PinataMount::OnCreate() {
  _body = object.Get<Rigidbody>();
  _restPosition = object.LocalPosition();
  Hold();
}

void PinataMount::OnLateFrame() { _rope->points = {_rope->object.Position2D(), object.ToWorld(_spring->anchor)}; }

void PinataMount::Release() {
  _body->SetKinematic(false);
  _spring->SetEnabled(true);
}

void PinataMount::Hold() {
  _spring->SetEnabled(false);
  _body->SetKinematic(true);
  _body->Stop();
  object.SetLocalPosition(_restPosition);
  object.SetLocalAngle(0);
}

}  // namespace boats
