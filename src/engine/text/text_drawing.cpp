/*
 * Turns laid-out lines into textured quads, one for each glyph that has pixels. Glyphs are
 * rasterized in white at one of a few sizes, cached by code point and size, and tinted when drawn.
 * Their boxes are kept in ems, so one bitmap serves a range of font sizes.
 */
#include "engine/text/text_drawing.h"

#include <map>

#include "engine/render/batch.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 256;
constexpr float kRastersPerOctave = 4;
constexpr size_t kMostGlyphs = 2000;

struct Glyph {
  Texture texture;
  Rect ems;  // From the pen.
};

// Sizes come in steps, so that a text that grows or shrinks does not fill the cache.
int RasterSize(float pixelsPerEm) {
  // Goes up to the next quarter of an octave: 20 pixels give log2 4.32, then 4.5, then a raster of
  // 23.
  const float octaves = std::log2(Clamp(pixelsPerEm, kSmallestRaster, kLargestRaster));
  return static_cast<int>(std::round(std::exp2(std::ceil(octaves * kRastersPerOctave) / kRastersPerOctave)));
}

Glyph MakeGlyph(char32_t code, int size) {
  const GlyphBitmap bitmap = Font::Rasterize(code, size);
  if (bitmap.coverage.empty()) return {};
  // A clear rim of one pixel keeps the edges smooth.
  const Texture texture = Texture::Create(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Bitmap rows run down and texture rows run up, so row 0 lands at bitmap.height, just under
      // the rim.
      texture.SetPixel(x + 1, bitmap.height - y, {255, 255, 255, bitmap.coverage[y * bitmap.width + x]});
    }
  }
  texture.Apply();
  // Includes the rim, to match the texture: left 2, top 10, width 6 and height 12 give (1, -3) to
  // (9, 11), which is 8 by 14.
  const Rect pixels{{bitmap.left - 1, bitmap.top - bitmap.height - 1},
                    {bitmap.left + bitmap.width + 1, bitmap.top + 1}};
  return {texture, {pixels.min / float(size), pixels.max / float(size)}};
}

const Glyph& FindGlyph(char32_t code, int size) {
  static std::map<std::pair<char32_t, int>, Glyph> cache;
  const auto [entry, isNew] = cache.try_emplace({code, size});
  if (isNew) {
    entry->second = MakeGlyph(code, size);
    // The new entry has the current size, so it outlives the sweep and the returned reference
    // holds. Glyphs of this size stay even when they alone exceed the limit.
    if (cache.size() > kMostGlyphs)
      std::erase_if(cache, [size](const auto& held) { return held.first.second != size; });
  }
  return entry->second;
}

}  // namespace

void DrawText(Batch& batch, std::u32string_view text, const TextLayout& layout, Rect box, Vec2 alignment, Color color) {
  const float em = layout.fontSize;
  const int size = RasterSize(em / batch.PixelSize());
  // One line at em 40 is 50 high; at alignment 1 in a box from 0 to 100, its baseline is 100 -
  // 39.2 = 60.8.
  float baseline = box.min.y + (box.Height() - layout.height) * alignment.y + layout.height - Font::kAscent * em;
  for (const TextLine& line : layout.lines) {
    Vec2 pen(box.min.x + (box.Width() - line.width) * alignment.x, baseline);
    for (const char32_t code : text.substr(line.start, line.end - line.start)) {
      if (const Glyph& glyph = FindGlyph(code, size); glyph.texture) {
        batch.DrawQuad(glyph.texture, {pen + glyph.ems.min * em, pen + glyph.ems.max * em}, {Vec2(0), Vec2(1)}, color);
      }
      pen.x += Font::Advance(code) * em;
    }
    baseline -= layout.lineStep;
  }
}

}  // namespace engine
