#pragma once

#include "common/prelude.h"
#include "engine/render/line_renderer.h"

namespace boats {

// Keeps the line of its object taut from there to `_end`.
class CraneCable : public Component {
 public:
  void OnLateFrame() override { _line->points = {object.Position2D(), _end.Position2D()}; }

  Handle<LineRenderer> _line;
  Object _end;
};

}  // namespace boats
