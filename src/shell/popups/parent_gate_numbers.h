#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/popups/base_popup.h"

namespace boats {

// A sum with three answers, which stands before everything that is meant for parents.
class ParentGateNumbers : public BasePopup {
 public:
  static constexpr int _answersCount = 3;

  int _number1 = 10;
  int _maxValue = 19;  // The largest sum.
  int _maxAnswerValue = 40;
  Handle<Text> _questionText;
  std::vector<Handle<Text>> _answersText;

  using BasePopup::Hide;
  using BasePopup::Show;
  // Keeps the failure callback of an earlier showing.
  void Show(Action success) override;
  void Show(Action success, Action fail);
  // A wrong answer then brings a new question.
  void ShowInFailUpdateMode(Action success);
  void Hide(Action onComplete) override;
  // These run neither callback.
  void HideFromFade() { Hide(); }
  void HideFromClose();

  void CheckAnswer(Handle<Text> textAtButton);
  void RefreshParentGate();

  void OnCreate() override;
  void OnEnable() override { RefreshParentGate(); }

 private:
  int RightAnswer() const { return _number1 + _number2; }
  bool IsOffered(int value) const;
  void GenerateValues();
  void SetValues();
  void CompleteQuiz();
  void FailQuiz();
  static void SendEvent(const std::string& variant);

  std::vector<Handle<Image>> _answersImage;
  // Dealt out afresh for each question: were the right answer always the green tile, a child who cannot read would
  // pass by its colour.
  std::array<Color, _answersCount> _answerColors{Color::Hex(0x33BB13), Color::Hex(0xFBB517), Color::Hex(0xFF7E00)};
  std::array<int, _answersCount> _answers{};
  int _number2 = 0;
  bool isUpdateOnFailMode = false;
  Action onSuccess;
  Action onFail;
};

}  // namespace boats
