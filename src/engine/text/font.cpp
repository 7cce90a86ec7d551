/*
 * Finds the font that has a code point, its advance and its pixels, through FreeType. The lookups
 * share one chain of faces, opened at the first of them and kept from then on. A code point that
 * no face has gets no width and an empty bitmap.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// In order of preference; cmake/text.cmake puts them there.
constexpr std::array kFontFiles = {"fonts/latin.ttf", "fonts/semitic.ttf", "fonts/japanese.ttf", "fonts/korean.ttf"};

class FontChain {
 public:
  FontChain() {
    FT_Init_FreeType(&_library);
    for (const char* file : kFontFiles) {
      FT_Face face = nullptr;
      if (FT_New_Face(_library, (AssetsFolder() / file).c_str(), 0, &face) == 0) {
        // A file that does not open is left out, and the fonts behind it move up.
        _faces.push_back(face);
      } else {
        Log::Error("Missing font '{}'", file);
      }
    }
  }
  FontChain(const FontChain&) = delete;
  // This frees the faces too, since they belong to the library. A copy of the chain would free
  // them twice.
  ~FontChain() { FT_Done_FreeType(_library); }

  FT_Face FaceOf(char32_t code) const {
    // Glyph index 0 means that the font lacks the character, so it reads as false here.
    const auto found = std::ranges::find_if(_faces, [code](FT_Face face) { return FT_Get_Char_Index(face, code); });
    return found == _faces.end() ? nullptr : *found;
  }

 private:
  FT_Library _library = nullptr;
  std::vector<FT_Face> _faces;
};

FT_Face FaceOf(char32_t code) {
  static const FontChain chain;
  return chain.FaceOf(code);
}

}  // namespace

bool Font::Has(char32_t code) { return FaceOf(code) != nullptr; }

float Font::Advance(char32_t code) {
  const FT_Face face = FaceOf(code);
  FT_Fixed advance = 0;
  if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance) != 0) return 0;
  // Unscaled advances are in font units: 1024 at 2048 units per em gives 0.5.
  return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap Font::Rasterize(char32_t code, int pixelsPerEm) {
  const FT_Face face = FaceOf(code);
  if (!face || FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return {};
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap glyph;
  glyph.width = static_cast<int>(source.width);
  glyph.height = static_cast<int>(source.rows);
  glyph.left = face->glyph->bitmap_left;
  glyph.top = face->glyph->bitmap_top;
  for (int y = 0; y < glyph.height; ++y) {
    // Rows may be padded, so they are stepped by pitch but copied by width.
    const uint8_t* row = source.buffer + y * source.pitch;
    glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
  }
  return glyph;
}

}  // namespace engine
