#include "persistence/binmsg/utf16.h"

#include <bit>

namespace boats::BinMsg {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char32_t kLastCode = 0x10FFFF;

bool IsSurrogate(char32_t unit, char32_t half) { return (unit & ~kSurrogateBits) == half; }

// Removes the first character from `text`.
char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code <= kLastCode ? code : kReplacement;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t code = TakeCode(text);
    if (code < kBeyondBasicPlane) {
      units += static_cast<char16_t>(code);
    } else {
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
    if (IsSurrogate(code, kHighSurrogate) && i + 1 < units.size() && IsSurrogate(units[i + 1], kLowSurrogate)) {
      code = kBeyondBasicPlane + ((code & kSurrogateBits) << 10 | (units[++i] & kSurrogateBits));
    }
    AppendUtf8(text, code);
  }
  return text;
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int following = (code >= 0x80) + (code >= 0x800) + (code >= kBeyondBasicPlane);
  text += static_cast<char>(kLeads[following] | code >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

}  // namespace boats::BinMsg
