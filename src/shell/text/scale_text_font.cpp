/*
 * Fits a text's size and line spacing to the current language, and rebuilds right-to-left text so
 * that its wrapped lines read in order. ForceScaleFontSize is the centre: it picks the size first,
 * since wrapping depends on it, and then starts FixRTL if needed. The source text and later the
 * finished one are kept in lastText, so that a repeated call does not shape a text twice.
 * SwitchTextAppStore writes its translation into a Text and then calls the same method directly.
 */
#include "shell/text/scale_text_font.h"

#include <sstream>

#include "engine/text/localization.h"
#include "engine/text/right_to_left.h"
#include "engine/text/utf8.h"

namespace boats {
namespace {

constexpr int kLargestFontSize = 300;

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

std::string ReverseWords(const std::string& line) {
  std::vector<std::string> words = SplitAt(line, ' ');
  // Repeated spaces leave empty parts; dropping them joins the words with single spaces.
  std::erase(words, "");
  return fmt::to_string(fmt::join(words.rbegin(), words.rend(), " "));
}

std::vector<std::string> WrappedLines(const Text& text) {
  // Decoded first because the line bounds are used as positions of code points, not of bytes.
  const std::u32string letters = DecodeUtf8(text.text);
  std::vector<std::string> lines;
  for (const TextLine& line : text.Lines().lines)
    lines.push_back(EncodeUtf8(letters.substr(line.start, line.end - line.start)));
  return lines;
}

}  // namespace

int ScaleTextFont::FixFontSize(int size) { return std::min(size, kLargestFontSize); }

std::vector<ScaleTextFont::LanguagesForScale> ScaleTextFont::DefaultEntries(const Text& text) {
  const auto entry = [&](const char* code, int percent) {
    // Whole-number arithmetic drops the fraction: size 70 at 135 percent gives 94. Size 250 at 150
    // percent gives 375, which is cut to 300.
    return LanguagesForScale{code, FixFontSize(text.fontSize * percent / 100), text.lineSpacing};
  };
  return {entry("ko", 135), entry("he", 150), entry("ar", 150), entry("ja", 125)};
}

void ScaleTextFont::OnEnable() {
  Localization::onLanguageChanged.Add(this, &ScaleTextFont::ScaleFontSize);
  if (_hasRun) ScaleFontSize();  // A text that comes back on is given its term afresh.
}

void ScaleTextFont::OnDisable() { Localization::onLanguageChanged.Remove(this, &ScaleTextFont::ScaleFontSize); }

void ScaleTextFont::TakeText() {
  text = object.Get<Text>();
  if (!text) return;
  // Kept before ChooseSize changes them, as the values to return to in a language without an
  // entry.
  startFontSize = text->fontSize;
  startLineSpacing = text->lineSpacing;
}

void ScaleTextFont::ScaleFontSize() {
  if (isSelfExecute) ForceScaleFontSize();
}

void ScaleTextFont::ForceScaleFontSize() {
  if (!text) TakeText();
  if (!text) return;
  _hasRun = true;
  // A fix still under way would go on writing into the text.
  StopRoutine(_fixing);
  ChooseSize();
  if (!Localization::IsRightToLeft()) return;

  // In a new language the text now shown is the source to work from. In the same one lastText is
  // put back, and only an unfinished fix starts over.
  if (lastLanguage != Localization::LanguageName()) {
    lastLanguage = Localization::LanguageName();
    lastText = text->text;
    _finished = false;
  }
  text->text = lastText;
  if (!_finished) _fixing = StartRoutine(FixRTL(lastText));
}

void ScaleTextFont::ChooseSize() {
  for (const LanguagesForScale& entry : languagesForScale) {
    // The current code is sought inside the entry's, so one entry may name several languages. The
    // first match wins, and an empty list changes nothing.
    const bool matches = entry.languageCode.find(Localization::LanguageCode()) != std::string::npos;
    text->fontSize = matches ? entry.fontScale : startFontSize;
    text->lineSpacing = matches ? entry.lineSpacing : startLineSpacing;
    if (matches) return;
  }
}

// Shaping puts a paragraph's last word first. So the words are turned round to be wrapped, and then back, line by line.
Routine ScaleTextFont::FixRTL(std::string newText) {
  std::erase(newText, '\r');
  const std::vector<std::string> paragraphs = SplitAt(ShapeRightToLeft(newText), '\n');
  std::string result;
  for (const std::string& paragraph : paragraphs) {
    text->text = ReverseWords(paragraph);
    // The breaks depend on the words just set, so the layout is done and the frame ended before
    // the lines are read.
    object.GetInParent<Canvas>()->Arrange();
    co_await EndOfFrame();
    const std::vector<std::string> lines = WrappedLines(*text);
    for (const std::string& line : lines) {
      result += ReverseWords(line) + "\n";
      co_await NextFrame();
    }
  }
  // Cuts the newlines at the end. If there is nothing else, the search gives npos, and npos + 1
  // wraps to 0, leaving an empty text.
  text->text = lastText = result.substr(0, result.find_last_not_of('\n') + 1);
  _finished = true;
}

void SwitchTextAppStore::OnCreate() {
  if (!_text) _text = object.Get<Text>();
  _scaleTextFont = object.Get<ScaleTextFont>();
}

void SwitchTextAppStore::OnEnable() {
  Localization::onLanguageChanged.Add(this, &SwitchTextAppStore::ChangeStore);
  ChangeStore();
}

void SwitchTextAppStore::OnDisable() { Localization::onLanguageChanged.Remove(this, &SwitchTextAppStore::ChangeStore); }

void SwitchTextAppStore::ChangeStore() {
  GetTerm();
  MakeLocolizeStore();
}

void SwitchTextAppStore::GetTerm() { _translatedText = Localization::Translate(termAndroid); }

void SwitchTextAppStore::MakeLocolizeStore() {
  if (!_text || _translatedText.empty()) return;
  _text->text = _translatedText;
  if (_scaleTextFont) _scaleTextFont->ForceScaleFontSize();
  // In a right-to-left language the call above puts back the text that ScaleTextFont kept; if that
  // was empty, the translation is restored.
  if (_text->text.empty()) _text->text = _translatedText;
}

}  // namespace boats
