/*
 * Checks the way of a text from bytes to lines: decoding UTF-8, shaping right-to-left scripts,
 * breaking and fitting lines, and looking up translations. Layout works on code points, so the
 * tests decode first and encode the results again to compare them. The chosen language is shared
 * state that stays set until the next SetLanguage.
 */
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/localization.h"
#include "engine/text/right_to_left.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Measures the width from a sample that should just fit, so that no expectation depends on the
// font's real widths. The 0.1 keeps rounding from breaking a line exactly as wide as the sample.
std::vector<std::string> Wrap(std::string_view text, std::string_view widest) {
  const std::u32string codes = DecodeUtf8(text);
  const float width = LayOutText(DecodeUtf8(widest), 10, 1, 1e6f).width + 0.1f;
  std::vector<std::string> lines;
  for (const TextLine& line : LayOutText(codes, 10, 1, width).lines) {
    lines.push_back(EncodeUtf8(codes.substr(line.start, line.end - line.start)));
  }
  return lines;
}

TEST(Unicode, RoundTripsAndSurvivesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("aé語🚤"), U"aé語🚤");
  EXPECT_EQ(EncodeUtf8(U"aé語🚤"), "aé語🚤");
  // A stray continuation byte and a three-byte sequence cut short after two bytes each become one
  // replacement character, and the z between them survives.
  EXPECT_EQ(DecodeUtf8("\x80z\xE8\xAA"), U"\uFFFDz\uFFFD");
}

TEST(Unicode, ShapesEachParagraphForDrawingLeftToRight) {
  // The letters are reversed but the digits keep their order, and the Latin paragraph is left
  // alone.
  EXPECT_EQ(DecodeUtf8(ShapeRightToLeft("אב 12\nok")), U"12 \u05D1\u05D0\nok");
  EXPECT_EQ(DecodeUtf8(ShapeRightToLeft("سلام")), U"\uFEE1\uFEFC\uFEB3") << "joined, with the lam-alef ligature";
}

TEST(TextLayout, BreaksLines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Wrap("row row your boat", "your boat"), (Lines{"row row", "your boat"}));
  EXPECT_EQ(Wrap("a\n\nb", "wide"), (Lines{"a", "", "b"}));
  EXPECT_EQ(Wrap("ooooo", "oo"), (Lines{"oo", "oo", "o"}));
  // The full stop may not begin a line, so it takes the character before it along, though four
  // characters would have fitted.
  EXPECT_EQ(Wrap("ふねです。", "ふねです"), (Lines{"ふねで", "す。"}));
}

TEST(TextLayout, FitsTheLargestSize) {
  const TextLayout fitted = FitText(U"row row your boat", 5, 100, 1, 200, 100);
  EXPECT_LE(fitted.height, 100);
  // One size larger must overflow the height, or a fit that is merely small would pass.
  EXPECT_GT(LayOutText(U"row row your boat", fitted.fontSize + 1, 1, 200).height, 100);
}

TEST(Localization, EveryTermCanBeDrawnInEveryLanguage) {
  ASSERT_FALSE(Localization::Terms().empty());
  for (const std::string& language : Localization::LanguageCodes()) {
    Localization::SetLanguage(language);
    for (const std::string& term : Localization::Terms()) {
      const std::u32string text = DecodeUtf8(ShapeRightToLeft(Localization::Translate(term)));
      EXPECT_FALSE(text.empty()) << term << " in " << language;
      for (const char32_t code : text) EXPECT_TRUE(code == U'\n' || Font::Has(code)) << term << " in " << language;
    }
  }
}

TEST(Localization, TakesLocaleNamesAndFallsBackToEnglish) {
  Localization::SetLanguage("he_IL.UTF-8");
  EXPECT_EQ(Localization::LanguageName(), "Hebrew");
  EXPECT_TRUE(Localization::IsRightToLeft());
  Localization::SetLanguage("fi");
  EXPECT_EQ(Localization::LanguageCode(), "en");
  EXPECT_FALSE(Localization::IsRightToLeft());
}

}  // namespace
}  // namespace engine
