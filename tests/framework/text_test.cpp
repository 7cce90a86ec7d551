/*
 * Checks that lowercasing maps capital letters of many scripts, and letter-like signs, one for one
 * and leaves other characters as they were, and that comparison ignores case yet tells accents
 * apart.
 */
#include "framework/common/text.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

TEST(FrameworkText, LowerCasingMapsEveryScriptsCapitalsOneForOne) {
  for (const auto& [text, lower] : {
           std::pair{"@AZ[ `az{ 09", "@az[ `az{ 09"},
           {"ÀÖ×ØÞß ÿ", "àö×øþß ÿ"},
           {"ĀāĂ ŁŃŽ Ÿ ǅ", "āāă łńž ÿ ǆ"},
           {"İI ı ẞ", "ii ı ß"},
           {"ΆΈΣΩ ς Ϗ", "άέσω ς ϗ"},
           {"ЁЖЯ ЄЇ Ѣ Ӂ Ӏ", "ёжя єї ѣ ӂ ӏ"},
           {"ՀԱՅ", "հայ"},
           {"ᲥᲐ Ⴀ", "ქა ⴀ"},
           {"ᎠᏴ", "ꭰᏼ"},
           {"ḀẔ Ỹ ἈὯ", "ḁẕ ỹ ἀὧ"},
           {"\u212A \u2126 \u212B Ⅻ Ⓐ",
            "k ω å ⅻ ⓐ"},  // The signs of kelvin, ohm and ångström, a numeral, a circled letter.
           {"ＡＺ 日本", "ａｚ 日本"},
           {"𐐀𐐧 𞤀", "𐐨𐑏 𞤢"},
       }) {
    EXPECT_EQ(ToLower(text), lower) << text;
  }
  // Both words carry the accent, so case alone differs; ü against u is a different letter.
  EXPECT_TRUE(EqualsIgnoringCase("Ελληνικά", "ΕΛΛΗΝΙΚΆ"));
  EXPECT_FALSE(EqualsIgnoringCase("Türkçe", "Turkce"));
}

}  // namespace
}  // namespace framework
