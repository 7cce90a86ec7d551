/*
 * Turns the safe area into fractions of the screen for the panels' anchors, whenever that area
 * changes.
 */
#include "shell/startup/ui_safe_area_resizer.h"

#include "engine/input/screen.h"

namespace boats {

void UISafeAreaResizer::OnFrame() {
  const Rect area = Screen::SafeArea();
  if (panels.empty() || area == _lastSafeArea) return;
  _lastSafeArea = area;
  for (const auto& panel : panels) {
    panel->anchorMin = area.min / Screen::Size();
    panel->anchorMax = area.max / Screen::Size();
  }
}

}  // namespace boats
