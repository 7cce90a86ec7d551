/*
 * Converts between UTF-8 and code points, one character at a time. Decoding eats the view from the
 * front until it is empty, and encoding appends to a growing string.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The count of leading ones is the length in bytes; 0 means ASCII.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  // Leaves the offending byte in place, to be read as the start of the next character.
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || !IsContinuation(text.front())) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code > kLastCodePoint ? kReplacement : code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) decoded += TakeCodePoint(text);
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) AppendUtf8(encoded, code);
  return encoded;
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Each comparison that holds adds one continuation byte. U+00E9 passes the first alone, so it
  // becomes 0xC0 | 3 = C3, followed by 0x80 | 0x29 = A9.
  const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(kLeads[following] | code >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

}  // namespace engine
