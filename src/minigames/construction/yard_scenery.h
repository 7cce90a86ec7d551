#pragma once

#include <vector>

#include "common/prelude.h"
#include "minigames/construction/constuctor_manager.h"

namespace boats {

// Turns its children as far as the conveyor has moved.
class ConveyorRollers : public Component {
 public:
  void OnLateFrame() override;

  Object _conveyor;
  float _radius = 0.3f;
};

// Shows the outline of what the boat needs next, where it belongs.
class BuildingHint : public Component {
 public:
  void OnFrame() override;

  Handle<ConstuctorManager> _manager;
  Object _body;
  Object _mast;
  Object _propeller;
  Object _builder;

 private:
  Object Missing() const;
};

}  // namespace boats
