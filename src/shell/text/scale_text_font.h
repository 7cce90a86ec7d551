#pragma once

#include "common/prelude.h"
#include "engine/ui/text.h"

namespace boats {

// Gives its object's Text the size that the current language needs. A right-to-left text, which must come unshaped, is
// shaped and its wrapped lines are put in order, over a few frames.
class ScaleTextFont : public Component {
 public:
  struct LanguagesForScale {
    std::string languageCode;
    int fontScale = 0;  // The font size.
    float lineSpacing = 1;
  };

  static int FixFontSize(int size);
  static std::vector<LanguagesForScale> DefaultEntries(const Text& text);

  // When false it acts only on ForceScaleFontSize.
  bool isSelfExecute = true;
  std::vector<LanguagesForScale> languagesForScale;

  void ScaleFontSize();
  void ForceScaleFontSize();

  void OnCreate() override { TakeText(); }
  void OnEnable() override;
  void OnFirstFrame() override { ScaleFontSize(); }
  void OnDisable() override;

 private:
  void TakeText();
  void ChooseSize();
  Routine FixRTL(std::string newText);

  Handle<Text> text;
  int startFontSize = 70;
  float startLineSpacing = 1;
  std::string lastLanguage;
  // The finished text of `lastLanguage`, or its source while that is still being worked on.
  std::string lastText;
  bool _finished = false;
  bool _hasRun = false;
  RoutineId _fixing;
};

// Shows the store's own wording of the rate question.
class SwitchTextAppStore : public Component {
 public:
  Handle<Text> _text;
  std::string termIOS = "rate_question_rate_app";
  std::string termAndroid = "rate_question_rate_google";

  void ChangeStore();

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override { ChangeStore(); }
  void OnDisable() override;

 private:
  void GetTerm();
  void MakeLocolizeStore();

  std::string _translatedText;
  Handle<ScaleTextFont> _scaleTextFont;
};

}  // namespace boats
