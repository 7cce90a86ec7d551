/*
 * Drives the popups and the parent gate with simulated taps, back key presses and waits, then
 * checks what takes touches, what stays open and which handlers ran. The fixture builds the
 * popups, keeps handles to them and counts how often the last one is removed. Each test shows or
 * hides popups, lets the slide pass and reads the state through IsOpen, UiIsOn and WorldIsOn.
 * Those waits matter, because the UI takes no input while a popup moves.
 */
#include "content/widgets/popups.h"

#include <gmock/gmock.h>

#include <set>

#include "analytics/analytics_manager.h"
#include "analytics/vorna_analytics.h"
#include "content/widgets/world_touch.h"
#include "shell/popups/ui_controller.h"
#include "shell/touch/touch_system.h"
#include "support/analytics_queue.h"
#include "support/stage.h"

namespace boats {
namespace {

// Longer than a slide lasts: the first test finds the UI still off 0.35 seconds after Show and on
// again at 0.45, so after 0.5 the popup is at rest.
constexpr float kSlide = 0.5f;

class Popups : public testing::Test {
 protected:
  Popups() {
    const BuildScope scope;
    AddWorldTouch();
    const SceneUi ui = AddSceneUi();
    gate = ui.controller->parentGateNumber;
    alert = ui.controller->connectionPopup;
    exit = AddExitPopup(ui.popups);
    UIController::onAllPopupsRemoved.Add(gate, [this] { ++timesEmptied; });
  }

  static bool IsOpen(Handle<BasePopup> popup) { return popup->object.ActiveSelf(); }
  static bool UiIsOn() { return EventSystem::Current()->Enabled(); }
  static bool WorldIsOn() { return TouchSystem::instance->IsActive; }

  // Adds the first number to the one parsed from the question, starting at its fourth character;
  // stoi skips leading spaces and throws if no number follows.
  int Sum() const { return gate->_number1 + std::stoi(gate->_questionText->text.substr(3)); }
  // Needs the gate open or sliding in. Taps the first answer whose correctness equals right, so
  // false picks a wrong one, and the last wait lets whatever the tap starts come to rest.
  void Answer(bool right) {
    stage.Wait(kSlide);
    stage.Tap(*std::ranges::find_if(gate->_answersText,
                                    [&](auto text) { return (std::stoi(text->text) == Sum()) == right; }));
    stage.Wait(kSlide);
  }

  Stage stage;
  Handle<ParentGateNumbers> gate;
  Handle<BasePopup> alert;
  Handle<BasePopup> exit;
  int timesEmptied = 0;
};

TEST_F(Popups, BlockTheUiWhileTheyMoveAndTheWorldWhileOpen) {
  int closes = 0;
  alert->onClose = {gate, [&] { ++closes; }};
  for (int round = 0; round < 2; ++round) {
    alert->Show();
    stage.Wait(0.35f);
    EXPECT_FALSE(UiIsOn());
    stage.Wait(0.1f);
    EXPECT_TRUE(UiIsOn() && !WorldIsOn());
    EXPECT_EQ(alert->content->AnchoredPosition(), Vec2(0));

    stage.Tap("OkButton");
    // The world is free as soon as the popup starts to leave, while the UI stays off until the
    // slide ends.
    EXPECT_TRUE(!UiIsOn() && WorldIsOn());
    stage.Wait(kSlide);
    EXPECT_TRUE(UiIsOn() && !IsOpen(alert));
  }
  // The popup closes twice but the handler runs once, so onClose has to be set again for a later
  // showing that needs it.
  EXPECT_EQ(closes, 1);
}

TEST_F(Popups, OneShownTwiceLeavesTheStackEmptyWhenItHides) {
  alert->Show();
  alert->Show();
  stage.Wait(kSlide);
  stage.PressBack();
  stage.Wait(kSlide);
  EXPECT_FALSE(UIController::HideActive()) << "or the back key would be dead from here on";
  EXPECT_EQ(timesEmptied, 1);
}

TEST_F(Popups, AHidingPopupRemovesItselfAndNotTheTopOne) {
  alert->Show();
  exit->Show();
  stage.Wait(kSlide);
  // The alert lies under the exit popup here. Removing the top entry would close the wrong one,
  // and the repeated Hide must not take out a second.
  alert->Hide();
  alert->Hide();
  stage.Wait(kSlide);
  EXPECT_TRUE(IsOpen(exit) && !WorldIsOn());
  EXPECT_EQ(timesEmptied, 0);

  stage.PressBack();
  stage.Wait(kSlide);
  EXPECT_TRUE(!IsOpen(exit) && WorldIsOn() && UiIsOn());
  EXPECT_EQ(timesEmptied, 1);
}

TEST_F(Popups, AGatedPopupShowsOnlyAfterTheRightAnswer) {
  const Object analytics = Object::Create("Analytics");
  analytics.Add<AnalyticsManager>()->enableAnalytics = true;
  analytics.Add<VornaAnalytics>()->enableAnalytics = true;
  int failures = 0;
  exit->parentalGatePopup = gate;
  exit->canShowParentalGateBeforeShow = true;
  exit->onClose = {gate, [&] { ++failures; }};

  exit->Show();
  stage.Wait(kSlide);
  // Closing the gate unanswered is not a failure: onClose stays uncalled, and the first report is
  // "close".
  stage.Tap("CloseButton");
  stage.Wait(kSlide);
  EXPECT_EQ(failures, 0);

  exit->Show();
  Answer(false);
  EXPECT_TRUE(!IsOpen(exit) && !IsOpen(gate) && WorldIsOn());
  EXPECT_EQ(failures, 1);

  exit->Show();
  Answer(true);
  EXPECT_TRUE(IsOpen(exit) && !IsOpen(gate) && UiIsOn() && !WorldIsOn());

  std::vector<std::string> reports;
  for (const Table& event : QueuedEvents()) {
    const std::string name = event["event"].Or(std::string());
    if (name.find("gate") != name.npos) reports.push_back(ParamOf(event, "variant").Or(name));
  }
  EXPECT_THAT(reports, testing::ElementsAre("close", "false", "tapon_ads_parentgatetrue", "true"));
}

TEST_F(Popups, TheGateAsksAgainInItsRetryMode) {
  int passes = 0;
  gate->ShowInFailUpdateMode({gate, [&] { ++passes; }});
  Answer(false);
  ASSERT_TRUE(IsOpen(gate));
  Answer(true);
  EXPECT_EQ(passes, 1);

  gate->Show();
  Answer(false);
  EXPECT_FALSE(IsOpen(gate)) << "the mode lasts for one showing";
}

TEST_F(Popups, TheGateOffersThreeAnswersAndOneIsRightEvenFromTooNarrowARange) {
  gate->Show();
  // The sums run from 11 to 19, so 10 and 0 lie below the smallest; the gate must still find three
  // different answers with the right one among them.
  for (const int largestAnswer : {40, 12, 10, 0}) {
    gate->_maxAnswerValue = largestAnswer;
    std::set<int> sums;
    for (int round = 0; round < 200; ++round) {
      gate->RefreshParentGate();
      std::set<int> answers;
      for (const auto& text : gate->_answersText) answers.insert(std::stoi(text->text));
      ASSERT_EQ(answers.size(), 3u);
      ASSERT_TRUE(answers.contains(Sum()));
      sums.insert(Sum());
    }
    EXPECT_THAT(sums, testing::ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19));
  }
}

TEST_F(Popups, TheGateDealsOutItsThreeColoursWithoutRegardToTheAnswer) {
  const std::array colours{Color::Hex(0x33BB13), Color::Hex(0xFBB517), Color::Hex(0xFF7E00)};
  const auto indexOf = [&](Color colour) { return std::ranges::find(colours, colour) - colours.begin(); };
  // A third of 3000 is 1000, and the standard deviation is the square root of 3000 × 1/3 × 2/3,
  // about 25.8. Seven of those make about 180, so a change here means working out the bound again.
  constexpr int kQuestions = 3000;
  std::array<int, colours.size()> onTheRightAnswer{};
  std::array<std::array<int, colours.size()>, ParentGateNumbers::_answersCount> onTile{};
  gate->Show();
  for (int question = 0; question < kQuestions; ++question) {
    gate->RefreshParentGate();
    std::vector<Color> dealt;
    for (const auto& text : gate->_answersText) dealt.push_back(text->object.GetInParent<Image>()->color);
    ASSERT_THAT(dealt, testing::UnorderedElementsAreArray(colours));
    const auto right =
        std::ranges::find_if(gate->_answersText, [&](auto text) { return std::stoi(text->text) == Sum(); });
    ++onTheRightAnswer[indexOf(dealt[right - gate->_answersText.begin()])];
    for (std::size_t tile = 0; tile < dealt.size(); ++tile) ++onTile[tile][indexOf(dealt[tile])];
  }
  // A fair deal gives each colour a third of the right answers and a third of each tile; the bounds are seven
  // standard deviations wide.
  for (const int count : onTheRightAnswer) EXPECT_NEAR(count, kQuestions / 3, 180);
  for (const auto& tile : onTile) {
    for (const int count : tile) EXPECT_NEAR(count, kQuestions / 3, 180);
  }
}

}  // namespace
}  // namespace boats
