/*
 * Tweens the height alone, reading the current x at each step so that sideways moves made
 * meanwhile are kept.
 */
#include "shell/menus/slide.h"

#include "engine/tween/tweens.h"

namespace boats {

Tween SlideY(Handle<RectTransform> rect, float to, float seconds) {
  return Tweens::Value(rect, rect->AnchoredPosition().y, to, seconds,
                       [rect](float y) { rect->SetAnchoredPosition(WithY(rect->AnchoredPosition(), y)); });
}

}  // namespace boats
