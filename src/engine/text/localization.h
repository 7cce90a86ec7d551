#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// The terms of assets/text/terms.tsv in the current language.
class Localization {
 public:
  static inline Event<> onLanguageChanged;

  // Takes a code or a locale name ("he", "ja_JP.UTF-8"). A language that the table lacks means English.
  static void SetLanguage(std::string_view code);
  static bool HasLanguage(std::string_view code);
  static const std::string& LanguageCode();
  static const std::string& LanguageName();
  static bool IsRightToLeft();

  // In reading order (see `ShapeRightToLeft`). An unknown term logs an error and gives "".
  static std::string Translate(std::string_view term);

  static std::vector<std::string> LanguageCodes();
  static std::vector<std::string> Terms();
};

}  // namespace engine
