/*
 * Changes the language and checks that the text is resized for it, that right-to-left text is
 * shaped and broken into lines, and that English brings the old size back.
 */
#include "shell/text/scale_text_font.h"

#include <gtest/gtest.h>

#include "engine/text/localization.h"
#include "engine/text/right_to_left.h"
#include "support/stage.h"

namespace boats {
namespace {

struct ScaleText : testing::Test {
  // The language is static and would otherwise carry over into later tests.
  ~ScaleText() override { Localization::SetLanguage("en"); }

  Handle<ScaleTextFont> Make(int fontSize) {
    const BuildScope scope;
    text = AddText(AddCanvas("Canvas")->object, "Text", fontSize, {300, 900});
    const auto scale = text->object.Add<ScaleTextFont>();
    scale->languagesForScale = ScaleTextFont::DefaultEntries(*text);
    return scale;
  }

  Stage stage;
  Handle<Text> text;
};

TEST_F(ScaleText, EachLanguageGetsItsSize) {
  // 40 becomes 54, 60 and 50, factors of 1.35, 1.5 and 1.25, while 250 grows by only 1.2 to 300.
  for (const auto& [size, code, scaled] :
       {std::tuple{40, "ko", 54}, {40, "ar", 60}, {40, "ja", 50}, {250, "he", 300}}) {
    Make(size);
    Localization::SetLanguage(code);
    EXPECT_EQ(text->fontSize, scaled);
    Localization::SetLanguage("en");
    EXPECT_EQ(text->fontSize, size);
  }
}

TEST_F(ScaleText, WrappedRightToLeftLinesReadDownwardAndComeBackWhole) {
  const std::string source = "אחת שתיים שלוש ארבע\nחמש";
  // The text is 300 wide, so its first line breaks after two words; the break already in the
  // source stays.
  const std::string finished = ShapeRightToLeft("אחת שתיים\nשלוש ארבע\nחמש");
  const auto scale = Make(32);
  text->text = source;
  Localization::SetLanguage("he");
  stage.Frames(2);
  text->object.SetActive(false);  // In the middle of the work.
  text->object.SetActive(true);
  stage.Wait(0.5f);
  EXPECT_EQ(text->text, finished);

  text->text = source;
  // Does the whole work at once, with no frames in between.
  scale->ForceScaleFontSize();
  EXPECT_EQ(text->text, finished);
}

}  // namespace
}  // namespace boats
