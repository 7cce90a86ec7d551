/*
 * Breaks text into lines by the advances of its characters. FindLineEnd picks where a line stops,
 * MeasureLine trims and measures it, and LayOutText goes on from there until the text is used up.
 * Lines hold indices, so a layout fits just the text it was made from.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font.h"

namespace engine {
namespace {

bool IsJapanese(char32_t code) { return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" 、。！？）」ーっゃゅょッャュョ";
  // There is no break before a blank, so a run of blanks stays with the word ahead of it.
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  return before == U' ' || IsJapanese(before) || IsJapanese(after);
}

// Where the line that begins at `start` stops: at a line feed, at the text's end or at the next line's first character.
size_t FindLineEnd(std::u32string_view text, size_t start, float maxEms) {
  size_t lastBreak = start;
  float ems = 0;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] == U'\n') return i;
    if (i > start && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    ems += Font::Advance(text[i]);
    // Blanks may overhang, since MeasureLine trims them. The test i > start puts at least one
    // character on the line, without which LayOutText would not advance. With 0.5 em for each
    // character and room for 2, "ab cd" overflows at d and goes back to index 3.
    if (ems > maxEms && i > start && text[i] != U' ') return lastBreak > start ? lastBreak : i;
  }
  return text.size();
}

TextLine MeasureLine(std::u32string_view text, size_t start, size_t end, float fontSize) {
  while (end > start && text[end - 1] == U' ') --end;
  TextLine line{start, end, 0};
  for (size_t i = start; i < end; ++i) line.width += Font::Advance(text[i]) * fontSize;
  return line;
}

}  // namespace

TextLayout LayOutText(std::u32string_view text, float fontSize, float lineSpacing, float maxWidth) {
  TextLayout layout;
  layout.fontSize = fontSize;
  layout.lineStep = fontSize * Font::kLineHeight * lineSpacing;
  for (size_t start = 0; start < text.size();) {
    const size_t end = FindLineEnd(text, start, maxWidth / fontSize);
    layout.lines.push_back(MeasureLine(text, start, end, fontSize));
    layout.width = std::max(layout.width, layout.lines.back().width);
    // At size 10 and spacing 2, three lines take 12.5 + 25 + 25 = 62.5.
    layout.height += start == 0 ? fontSize * Font::kLineHeight : layout.lineStep;
    // Steps over a line feed, which belongs to no line. One at the very end opens no further line.
    start = end < text.size() && text[end] == U'\n' ? end + 1 : end;
  }
  return layout;
}

TextLayout FitText(std::u32string_view text, int minFontSize, int maxFontSize, float lineSpacing, float maxWidth,
                   float maxHeight) {
  for (int size = maxFontSize;; --size) {
    TextLayout layout = LayOutText(text, static_cast<float>(size), lineSpacing, maxWidth);
    // The height alone is tested, because the lines are already wrapped to the width.
    if (layout.height <= maxHeight || size <= minFontSize) return layout;
  }
}

}  // namespace engine
