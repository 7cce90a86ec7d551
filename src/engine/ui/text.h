#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

// UTF-8, drawn left to right as given and wrapped to the rectangle's width.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 64;
  float lineSpacing = 1;
  Vec2 alignment = Anchor::kCenter;
  bool bestFit = false;  // Shrinks until it fits the rectangle.

  // As it stands now. Its indexes count code points (see DecodeUtf8).
  const TextLayout& Lines() const;

  void Draw(Batch& batch, Rect rect, Color tint) const override;

 private:
  struct Source {
    std::string text;
    int fontSize = 0;
    float lineSpacing = 0;
    bool bestFit = false;
    Vec2 box{0};
    bool operator==(const Source&) const = default;
  };

  mutable Source _source;
  mutable std::u32string _codes;
  mutable TextLayout _layout;
};

// Keeps the Text on its object showing a term in the current language.
class LocalizedText : public Component {
 public:
  std::string term;
  // Right for a text of one line. Switch it off where something else orders the words of wrapped lines.
  bool shapeRightToLeft = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
};

// A new child with a rectangle of that size, centred at `position` from the parent's centre.
Handle<Text> AddText(Object parent, std::string name, int fontSize, Vec2 size, Vec2 position = {0, 0});

}  // namespace engine
