/*
 * Measures the active children first, then sets them side by side along the axis and aligns each
 * one by itself across it.
 */
#include "engine/ui/layout_group.h"

namespace engine {

void LayoutGroup::ApplyLayout() {
  if (!Enabled()) return;
  const int along = static_cast<int>(axis);
  std::vector<Handle<RectTransform>> items;
  float length = 0;
  for (const Object child : object.Children()) {
    const auto item = child.Get<RectTransform>();
    if (!item || !child.ActiveSelf()) continue;
    length += item->Size()[along] + (items.empty() ? 0 : spacing);
    items.push_back(item);
  }
  // Placing runs towards larger y, so the first child must come last to end up on top.
  if (axis == Axis::Vertical) std::ranges::reverse(items);

  const auto own = object.Get<RectTransform>();
  const Rect box = own->LocalRect();
  // In a box 300 long, items of 100 and 100 with spacing 20 take 220, so centred ones start 40 in.
  float next = box.min[along] + (box.Size()[along] - length) * alignment[along];
  for (const auto& item : items) {
    Vec2 corner = box.min + (box.Size() - item->Size()) * alignment;
    corner[along] = next;
    // This records the current anchor point first, so that a later FollowAnchors does not shift
    // the item off its place.
    item->FollowAnchors();
    item->object.SetLocalPosition(corner - item->LocalRect().min);
    next += item->Size()[along] + spacing;
  }
}

}  // namespace engine
