/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, with the engine's UTF-8
 * routines on the other side. The two functions mirror each other, splitting and joining surrogate
 * pairs with the same constants.
 */
#include "persistence/binmsg/utf16.h"

#include "engine/text/utf8.h"

namespace boats::BinMsg {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kBeyondBasicPlane = 0x10000;

bool IsSurrogate(char32_t unit, char32_t half) { return (unit & ~kSurrogateBits) == half; }

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t code : engine::DecodeUtf8(text)) {
    if (code < kBeyondBasicPlane) {
      units += static_cast<char16_t>(code);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D; its low ten bits give
      // 0xDE00.
      units += static_cast<char16_t>(kHighSurrogate | (code - kBeyondBasicPlane) >> 10);
      units += static_cast<char16_t>(kLowSurrogate | (code & kSurrogateBits));
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    // A half without its partner falls through and is encoded alone, also at the end of the input.
    if (IsSurrogate(code, kHighSurrogate) && i + 1 < units.size() && IsSurrogate(units[i + 1], kLowSurrogate)) {
      code = kBeyondBasicPlane + ((code & kSurrogateBits) << 10 | (units[++i] & kSurrogateBits));
    }
    engine::AppendUtf8(text, code);
  }
  return text;
}

}  // namespace boats::BinMsg
