#pragma once

#include "common/prelude.h"

namespace boats {

class ConstuctorManager;

// Carries the finished boat away to the right. Near the child's boat it rides the waves; farther off it only glides.
class FoxBoatMove : public Component {
 public:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  float _maxDistanceToChangeRBType = 17;
  float _smoothBoatPostion = 0.005f;
  float _angularDrag = 4;
  float _massOfRB = 2;

 private:
  void SetAtSea(bool atSea);

  Handle<Rigidbody> _rigid;
  Handle<ConstuctorManager> _manager;
  int _yardOrder = 0;
};

}  // namespace boats
