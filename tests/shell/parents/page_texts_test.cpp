/*
 * Checks in each language that the texts of the main menu's popups fit the height of their boxes
 * at a legible size, both with default settings and with addresses set.
 */
#include <gtest/gtest.h>

#include "common/settings.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "support/parent_steps.h"

namespace boats {
namespace {

constexpr float kSmallestLegibleSize = 40;

// Switches on every page of the main menu's popups at once.
std::vector<Handle<Text>> ShowEveryText() {
  const auto texts = FindObject("Popups").GetAllInChildren<Text>(Include::Inactive);
  for (const auto& text : texts) {
    // A text shows only if all its ancestors are active, so the whole chain up to the root is
    // switched on.
    for (Object holder = text->object; holder; holder = holder.Parent()) holder.SetActive(true);
  }
  return texts;
}

void ExpectTextsToFitInEveryLanguage() {
  Player player;
  player.AwaitScene("MainMenu");
  const auto texts = ShowEveryText();
  ASSERT_FALSE(texts.empty());
  for (const std::string& language : Localization::LanguageCodes()) {
    Localization::SetLanguage(language);
    player.Wait(0.5f);
    for (const auto& text : texts) {
      EXPECT_LE(text->Lines().height, text->object.Get<RectTransform>()->Size().y) << text->text;
      // Without this limit a text could pass the height check just by shrinking.
      EXPECT_GE(text->Lines().fontSize, kSmallestLegibleSize) << text->text;
    }
  }
}

TEST(PopupTexts, FitTheirRoomInADefaultBuild) { ExpectTextsToFitInEveryLanguage(); }

TEST(PopupTexts, FitTheirRoomWithEveryAddressSet) {
  Maker maker;
  Settings::Current().analyticsHost = maker.server.Host();
  ExpectTextsToFitInEveryLanguage();
}

}  // namespace
}  // namespace boats
