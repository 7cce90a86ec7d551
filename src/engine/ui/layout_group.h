#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {

// Lines up the active children of its object at their own sizes, from the left or from the top.
class LayoutGroup : public Component, public Layout {
 public:
  Axis axis = Axis::Horizontal;
  float spacing = 0;
  Vec2 alignment = Anchor::kCenter;

  void ApplyLayout() override;
};

}  // namespace engine
