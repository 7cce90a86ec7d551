/*
 * Text lays itself out lazily: Lines compares all inputs with those of the last layout and redoes
 * the work only when one differs. LocalizedText merely writes the translated string into the Text
 * beside it, which picks it up at the next call.
 */
#include "engine/ui/text.h"

#include "engine/text/localization.h"
#include "engine/text/right_to_left.h"
#include "engine/text/text_drawing.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr int kSmallestFit = 10;

}  // namespace

const TextLayout& Text::Lines() const {
  Source source{text, fontSize, lineSpacing, bestFit, object.Get<RectTransform>()->Size()};
  if (source != _source) {
    _source = std::move(source);
    _codes = DecodeUtf8(text);
    // Without best fit both size limits are `fontSize`, which leaves no room to shrink.
    _layout = FitText(_codes, bestFit ? kSmallestFit : fontSize, fontSize, lineSpacing, _source.box.x, _source.box.y);
  }
  return _layout;
}

void Text::Draw(Batch& batch, Rect rect, Color tint) const {
  // Lines must run before `_codes` is used, since it refreshes both, and the layout's indexes
  // refer to those codes.
  const TextLayout& layout = Lines();
  DrawText(batch, _codes, layout, rect, alignment, tint);
}

void LocalizedText::OnEnable() {
  Localization::onLanguageChanged.Add(this, &LocalizedText::Refresh);
  // The language may have changed while this was disabled and not subscribed.
  Refresh();
}

void LocalizedText::OnDisable() { Localization::onLanguageChanged.RemoveAllOf(this); }

void LocalizedText::Refresh() {
  const std::string translation = Localization::Translate(term);
  const bool shape = shapeRightToLeft && Localization::IsRightToLeft();
  object.Get<Text>()->text = shape ? ShapeRightToLeft(translation) : translation;
}

Handle<Text> AddText(Object parent, std::string name, int fontSize, Vec2 size, Vec2 position) {
  const auto text = AddRect(parent, std::move(name), size, position)->object.Add<Text>();
  text->fontSize = fontSize;
  return text;
}

}  // namespace engine
