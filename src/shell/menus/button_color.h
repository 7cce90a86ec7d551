/*
 * Recolours a button's images and texts together, between two colours stored with each piece.
 */
#pragma once

#include "common/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace boats {

// One entry may hold several kinds of piece, and those left unset are passed over.
struct ColoredItem {
  Handle<Image> image;
  Handle<RawImage> rawImage;
  Handle<Text> text;
  Color normalColor = Color::Hex(0xFFFFFF);
  Color pressedColor = Color::Hex(0x969696);

  void SetColor(Color color) const {
    if (image) image->color = color;
    if (rawImage) rawImage->color = color;
    if (text) text->color = color;
  }
};

// Swaps the colours of a button's pieces while it is pressed.
class ButtonColor : public Component {
 public:
  std::vector<ColoredItem> coloredItems;

  // Goes back to the stored colour, not to what the piece had before the press, so a colour set
  // elsewhere is lost.
  void RestoreColor() {
    for (const ColoredItem& item : coloredItems) item.SetColor(item.normalColor);
  }
  void heightlightedColor() {
    for (const ColoredItem& item : coloredItems) item.SetColor(item.pressedColor);
  }
};

}  // namespace boats
