#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/render/line_renderer.h"

namespace boats {

// On the carriage: keeps the cable taut down to the hook, and rolls the wheels along the rail.
class CraneRigging : public Component {
 public:
  void OnLateFrame() override {
    _cable->points = {object.Position2D(), _hook.Position2D()};
    for (const Object wheel : _wheels) wheel.SetLocalAngle(-object.LocalPosition().x / _wheelRadius * kRadToDeg);
  }

  Handle<LineRenderer> _cable;
  Object _hook;
  std::vector<Object> _wheels;
  float _wheelRadius = 0.27f;
};

}  // namespace boats
