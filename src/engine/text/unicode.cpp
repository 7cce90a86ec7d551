/*
 * Converts between UTF-8 and code points, and puts right-to-left text into drawing order with
 * FriBidi. Shaping works on whole code points, so ShapeRightToLeft decodes first, handles each
 * paragraph between line feeds by itself, and encodes the joined result. Malformed input does not
 * stop the decoder, which goes on after a replacement character.
 */
#include "engine/text/unicode.h"

#include <fribidi.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kLigatureFiller = 0xFEFF;

// The mask leaves the low byte alone, so it does not matter whether char is signed.
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Takes one code point off the front of the text, which must not be empty. The leading ones of the
// first byte give the length of the sequence: E2 82 AC starts with three, keeps 2 from the lead,
// and grows to 0x82 and then 0x20AC.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  // A single leading one marks a continuation byte with no lead before it.
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not taken, so decoding resumes with it and a valid
    // character there is kept.
    if (text.empty() || !IsContinuation(text.front())) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Four bytes have room for values up to 0x1FFFFF, beyond the last code point.
  return code > kLastCodePoint ? kReplacement : code;
}

std::u32string ShapeParagraph(std::u32string_view paragraph) {
  if (paragraph.empty()) return {};
  std::vector<FriBidiChar> text(paragraph.begin(), paragraph.end());
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  std::vector<FriBidiArabicProp> joining(text.size());
  FriBidiParType direction = FRIBIDI_PAR_ON;

  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  // A result of 0 means failure, and the paragraph is then returned in its reading order,
  // unshaped.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
    return std::u32string(paragraph);
  }
  fribidi_get_joining_types(text.data(), length, joining.data());
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  // The fonts hang a mark on the glyph drawn after it, so marks are reversed with everything else.
  const FriBidiFlags flags = (FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC) & ~FRIBIDI_FLAG_REORDER_NSM;
  // Replaces letters by their joined forms while text, levels and joining types still share the
  // same positions; the reordering below moves the characters.
  fribidi_shape(flags, levels.data(), length, joining.data(), text.data());
  if (!fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), text.data(), nullptr)) {
    return std::u32string(paragraph);
  }
  // Removes the places left over where two letters became one ligature. This shortens the text, so
  // it waits until the library is done with it.
  std::erase(text, kLigatureFiller);
  return {text.begin(), text.end()};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) decoded += TakeCodePoint(text);
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The cast to char keeps the low byte: for a tail of 2, 0xFF80 >> 2 is 0x3FE0, which leaves
    // the lead 0xE0.
    const unsigned marker = tail == 0 ? 0 : 0xFF80 >> tail;
    encoded += static_cast<char>(marker | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return encoded;
}

std::string ShapeRightToLeft(std::string_view text) {
  const std::u32string decoded = DecodeUtf8(text);
  std::u32string shaped;
  // Runs once more when start equals the size, so an empty last paragraph still gets the line feed
  // before it.
  for (size_t start = 0; start <= decoded.size();) {
    const size_t end = std::min(decoded.find(U'\n', start), decoded.size());
    if (start > 0) shaped += U'\n';
    shaped += ShapeParagraph(std::u32string_view(decoded).substr(start, end - start));
    start = end + 1;
  }
  return EncodeUtf8(shaped);
}

}  // namespace engine
