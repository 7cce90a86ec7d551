#pragma once

#include <map>
#include <string>

#include "framework/common/handlers.h"

namespace framework {

// The texts of one language from a tab-separated file: a header that names a language over each column, then a line for
// each id. Ids and languages match in any letter case.
class Localization {
 public:
  using EventHandler = engine::Callback<Localization&>;

  static constexpr char Separator = '\t';

  // As FileEx::OpenRead looks for it.
  std::string Path;
  Handlers<EventHandler> LanguageChanged;

  const std::string& Language() const { return mLanguage; }
  // A change that fails keeps the old name and leaves the table empty.
  void SetLanguage(const std::string& theLanguage);

  // An unknown id comes back in braces.
  std::string Get(const std::string& theTextId) const;
  std::string operator[](const std::string& theTextId) const { return Get(theTextId); }
  bool TryGetText(const std::string& theTextId, std::string& theText) const;
  bool Contains(const std::string& theTextId) const;
  int Count() const { return static_cast<int>(mItems.size()); }
  void Clear() { mItems.clear(); }

 private:
  bool Load(const std::string& theLanguage);
  void AddLine(std::string_view theLine, std::size_t theColumn);

  std::string mLanguage;
  std::map<std::string, std::string> mItems;
};

}  // namespace framework
