#pragma once

#include "common/prelude.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace boats {

// How far the cloth moves at `across` (-1 to 1, from end to end) when its middle moves by `dip`.
Vec2 ClothShift(Vec2 dip, float across);

// The springs that pull the cloth's body back to this object, and the picture that bends with it.
class TrampolineCloth : public Component {
 public:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  Handle<Rigidbody> _body;
  Handle<MeshRenderer> _picture;  // On this object.
  Vec2 _stiffness{450, 800};
  Vec2 _damping{40, 22};

 private:
  void Bend(Vec2 dip);

  Vec2 _shownDip{0};
};

}  // namespace boats
