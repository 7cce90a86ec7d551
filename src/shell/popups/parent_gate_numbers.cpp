/*
 * Puts a small sum in front of an action and lets it run only on the right answer. Show stores the
 * actions, GenerateValues draws the sum and its answers, and SetValues writes them on the buttons.
 * CheckAnswer then leads to CompleteQuiz or FailQuiz, which empty the stored action as they run
 * it.
 */
#include "shell/popups/parent_gate_numbers.h"

namespace boats {

void ParentGateNumbers::OnCreate() {
  // Keeps the order of the texts, since SetValues pairs text and image by index.
  for (const auto& text : _answersText) _answersImage.push_back(text->object.GetInParent<Image>());
}

void ParentGateNumbers::Show(Action success) {
  onSuccess = success;
  BasePopup::Show(nullptr);
}

void ParentGateNumbers::Show(Action success, Action fail) {
  onFail = fail;
  Show(success);
}

void ParentGateNumbers::ShowInFailUpdateMode(Action success) {
  isUpdateOnFailMode = true;
  Show(success);
}

void ParentGateNumbers::Hide(Action onComplete) {
  isUpdateOnFailMode = false;
  BasePopup::Hide(onComplete);
}

void ParentGateNumbers::HideFromClose() {
  SendEvent("close");
  Hide();
}

void ParentGateNumbers::RefreshParentGate() {
  GenerateValues();
  SetValues();
}

bool ParentGateNumbers::IsOffered(int value) const { return std::ranges::count(_answers, value) > 0; }

void ParentGateNumbers::GenerateValues() {
  // The upper end is exclusive. With _maxValue 10 and _number1 4 the draw is from 1 to 6, so the
  // sum stays within 10; a _number1 of 10 or more leaves just 1.
  _number2 = Random::Range(1, std::max(1, _maxValue - _number1) + 1);
  // A draw avoids the three values on offer, so with fewer than four to draw from it would never end.
  const int largest = std::max(_maxAnswerValue, _number1 + _answersCount);
  for (int& answer : _answers) {
    // Starting from the slot's old value, which is itself on offer, forces at least one new draw
    // and keeps the answers distinct.
    int value = answer;
    while (IsOffered(value)) value = Random::Range(_number1, largest + 1);
    answer = value;
  }
  // Replaces one answer only when the right one was not drawn, so it never appears twice.
  if (!IsOffered(RightAnswer())) _answers[Random::Range(0, _answersCount)] = RightAnswer();
}

void ParentGateNumbers::SetValues() {
  Shuffle(_answerColors);
  _questionText->text = fmt::format("{}+{}=", _number1, _number2);
  for (int i = 0; i < _answersCount; ++i) {
    _answersText.at(i)->text = std::to_string(_answers[i]);
    _answersImage.at(i)->color = _answerColors[i];
  }
}

void ParentGateNumbers::CheckAnswer(Handle<Text> textAtButton) {
  // The answer is read back from the button, and std::stoi throws on text without a number.
  if (std::stoi(textAtButton->text) != RightAnswer()) return FailQuiz();
  BasePopup::SendEvent("tapon_ads_parentgatetrue");
  CompleteQuiz();
}

void ParentGateNumbers::CompleteQuiz() {
  Hide();
  SendEvent("true");
  std::exchange(onSuccess, nullptr)();
}

void ParentGateNumbers::FailQuiz() {
  std::exchange(onFail, nullptr)();
  SendEvent("false");
  if (isUpdateOnFailMode) {
    // In this mode the gate stays open with a new sum, so the same question cannot be tried again.
    RefreshParentGate();
  } else {
    Hide();
  }
}

void ParentGateNumbers::SendEvent(const std::string& variant) {
  BasePopup::SendEvent("rate_single_popup_parent_gate", {{"variant", variant}});
}

}  // namespace boats
