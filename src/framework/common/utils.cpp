/*
 * Reads a number off the end of a text, and lists the registered subclasses of a type by walking
 * the registry recursively.
 */
#include "framework/common/utils.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace framework::Utils {
namespace {

// Digits of the main scripts, fractions, superscripts, and Roman and circled numbers.
bool IsNumeric(char32_t theLetter) {
  constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {U'0', U'9'},     {0xB2, 0xB3},     {0xB9, 0xB9},     {0xBC, 0xBE},     {0x660, 0x669},
      {0x6F0, 0x6F9},   {0xE50, 0xE59},   {0x2070, 0x2070}, {0x2074, 0x2079}, {0x2080, 0x2089},
      {0x2150, 0x2182}, {0x2460, 0x249B}, {0x3007, 0x3007}, {0xFF10, 0xFF19}};
  // These scripts' blocks are 0x80 apart and hold their digits at the same place: 0x9E6 % 0x80 is
  // 0x66, a zero.
  const bool indic = theLetter >= 0x966 && theLetter <= 0xDEF && theLetter % 0x80 >= 0x66 && theLetter % 0x80 <= 0x6F;
  return indic || std::ranges::any_of(
                      kRanges, [&](auto range) { return theLetter >= range.first && theLetter <= range.second; });
}

}  // namespace

bool TryParseEnd(std::string_view theString, int& theValue) {
  theValue = 0;
  const std::u32string letters = engine::DecodeUtf8(theString);
  // Searching backwards, base() gives the first letter of the trailing run: "Level12" gives "12".
  const auto start = std::find_if_not(letters.rbegin(), letters.rend(), IsNumeric).base();
  const std::string run = engine::EncodeUtf8(std::u32string(start, letters.end()));
  int parsed = 0;
  const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), parsed);
  // The whole run must be plain digits that fit. An empty run fails, and so does "3²", where
  // parsing stops after the 3.
  if (error != std::errc() || end != run.data() + run.size()) return false;
  theValue = parsed;
  return true;
}

// Depth first, with direct subclasses at depth 0. Nothing removes duplicates, so a type that is
// reached through two bases is listed twice.
void FillDerivedTypeList(std::type_index theType, std::vector<std::type_index>& theList, int theDepth,
                         int theMaxDepth) {
  if (theDepth > theMaxDepth) return;
  for (const TypeRegistry::Entry& entry : TypeRegistry::Entries()) {
    if (entry.Base != theType) continue;
    theList.push_back(entry.Type);
    FillDerivedTypeList(entry.Type, theList, theDepth + 1, theMaxDepth);
  }
}

}  // namespace framework::Utils
