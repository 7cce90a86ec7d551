/*
 * Sets the row's spacing each frame to the value for the screen's aspect, or to less where that
 * would push the children past the object's width.
 */
#include "shell/outdoor/garage_list_spacing.h"

#include "engine/input/screen.h"
#include "engine/ui/layout_group.h"

namespace boats {

void GarageListSpacing::OnFrame() {
  constexpr float kLeastMiddleAspect = 1.5f, kLeastWideAspect = 1.85f;
  const float aspect = Screen::Aspect();
  const float wanted = aspect < kLeastMiddleAspect ? tall : aspect < kLeastWideAspect ? middle : wide;
  object.Get<LayoutGroup>()->spacing = std::min(wanted, WidestThatFits());
}

float GarageListSpacing::WidestThatFits() const {
  float room = object.Get<RectTransform>()->Size().x;
  for (const Object child : object.Children()) room -= child.Get<RectTransform>()->Size().x;
  // Four children share the room over three gaps; a lone child would otherwise divide by zero.
  return room / std::max(1, object.ChildCount() - 1);
}

}  // namespace boats
