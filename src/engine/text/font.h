#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;                   // from the pen to the left edge
  int top = 0;                    // from the baseline up to the top edge
  std::vector<uint8_t> coverage;  // rows from the top
};

// The game's one typeface: a chain of fonts, of which the first that has a code point draws it.
class Font {
 public:
  // In ems.
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kAscent = 0.98f;

  static bool Has(char32_t code);
  // In ems and unhinted, so that a text wraps alike on every screen.
  static float Advance(char32_t code);
  static GlyphBitmap Rasterize(char32_t code, int pixelsPerEm);
};

}  // namespace engine
