/*
 * Draws the labels as wrapped text straight in screen pixels, in an overlay with the highest
 * sorting order that a short can hold.
 */
#include "engine/ui/gui_overlay.h"

#include <limits>

#include "engine/input/screen.h"
#include "engine/text/text_drawing.h"
#include "engine/text/utf8.h"
#include "engine/ui/rect_transform.h"

namespace engine {

GuiOverlay::GuiOverlay() {
  overlay = true;
  sortingOrder = std::numeric_limits<short>::max();
}

Rect GuiOverlay::LocalBounds() const { return {Vec2(0), Screen::Size()}; }

void GuiOverlay::Draw(Batch& batch) {
  for (const GuiLabel& label : Labels()) {
    const std::u32string text = DecodeUtf8(label.text);
    // Labels count down from the top while y grows upward: on a screen 1080 high, a label at y 20
    // gets a box whose top is at 1060.
    const Rect box{{label.position.x, 0}, {Screen::Width(), Screen::Height() - label.position.y}};
    DrawText(batch, text, LayOutText(text, label.fontSize, 1, box.Width()), box, Anchor::kTopLeft, label.color);
  }
}

}  // namespace engine
