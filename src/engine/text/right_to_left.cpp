/*
 * Prepares text for a drawer that goes from left to right, using FriBidi. The text is decoded, cut
 * at line feeds, shaped one paragraph at a time, then joined and encoded again, so each paragraph
 * finds its own direction.
 */
#include "engine/text/right_to_left.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kLigatureFiller = 0xFEFF;

std::u32string ShapeParagraph(std::u32string_view paragraph) {
  if (paragraph.empty()) return {};
  std::vector<FriBidiChar> text(paragraph.begin(), paragraph.end());
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  std::vector<FriBidiArabicProp> joining(text.size());
  // Neutral, so that the library takes the direction from the first strong character.
  FriBidiParType direction = FRIBIDI_PAR_ON;

  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
    return std::u32string(paragraph);
  }
  fribidi_get_joining_types(text.data(), length, joining.data());
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  // The fonts hang a mark on the glyph drawn after it, so marks are reversed with everything else.
  const FriBidiFlags flags = (FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC) & ~FRIBIDI_FLAG_REORDER_NSM;
  // Levels and joining types are matched to characters by position in reading order, so shaping
  // has to come before reordering.
  fribidi_shape(flags, levels.data(), length, joining.data(), text.data());
  if (!fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), text.data(), nullptr)) {
    return std::u32string(paragraph);
  }
  // A lam-alef pair turns into one ligature and a filler. Fillers go last, because the arrays must
  // match in length until then.
  std::erase(text, kLigatureFiller);
  return {text.begin(), text.end()};
}

}  // namespace

std::string ShapeRightToLeft(std::string_view text) {
  const std::u32string decoded = DecodeUtf8(text);
  std::u32string shaped;
  // The <= keeps a line feed at the end: "a\n" has size 2, and the pass at start 2 adds the feed
  // and an empty paragraph.
  for (size_t start = 0; start <= decoded.size();) {
    const size_t end = std::min(decoded.find(U'\n', start), decoded.size());
    if (start > 0) shaped += U'\n';
    shaped += ShapeParagraph(std::u32string_view(decoded).substr(start, end - start));
    start = end + 1;
  }
  return EncodeUtf8(shaped);
}

}  // namespace engine
