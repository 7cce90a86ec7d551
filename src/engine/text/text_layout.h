#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
  size_t start = 0;  // index of its first code point
  size_t end = 0;    // past its last one, trailing blanks left out
  float width = 0;
};

// A text broken into lines. Lengths are in the unit of `fontSize`.
struct TextLayout {
  std::vector<TextLine> lines;
  float fontSize = 0;
  float lineStep = 0;  // from one baseline to the next
  float width = 0;
  float height = 0;
};

// Breaks at line feeds, after blanks and between Japanese characters; inside a word only if it is wider than a line.
TextLayout LayOutText(std::u32string_view text, float fontSize, float lineSpacing, float maxWidth);

// The layout at the largest whole size up to `maxFontSize` that stays inside the box, or else at `minFontSize`.
TextLayout FitText(std::u32string_view text, int minFontSize, int maxFontSize, float lineSpacing, float maxWidth,
                   float maxHeight);

}  // namespace engine
