#pragma once

#include "common/prelude.h"

namespace engine {
class LineRenderer;
}

namespace boats {

// Hangs the object's line from the object to its target.
class IslandRope : public Component {
 public:
  void OnCreate() override;
  void OnLateFrame() override;

  Object target;
  int _count = 5;
  float _offset = -0.5f;  // The sag.

 private:
  Handle<LineRenderer> _line;
};

}  // namespace boats
