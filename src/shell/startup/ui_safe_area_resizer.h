#pragma once

#include "common/prelude.h"
#include "engine/ui/rect_transform.h"

namespace boats {

// Keeps panels, children of a canvas, inside the part of the screen that no notch covers.
class UISafeAreaResizer : public Component {
 public:
  std::vector<Handle<RectTransform>> panels;

  void OnFrame() override;
  // The same area is another share of a resized screen.
  void OnResize() override { _lastSafeArea = {}; }

 private:
  Rect _lastSafeArea{};
};

}  // namespace boats
