/*
 * Loads one language's column of a table into a map and answers lookups from it. SetLanguage has
 * Load find the column by the header, and AddLine then stores a text for each usable line. Ids are
 * put in lower case both when stored and when looked up, so the two must stay alike.
 */
#include "framework/io/localization.h"

#include "framework/common/text.h"
#include "framework/io/file_ex.h"

namespace framework {
namespace {

constexpr std::string_view kByteOrderMark = "\uFEFF";
constexpr std::string_view kLineBreak = "<br>";

std::string WithLineFeeds(std::string theText) {
  for (auto at = theText.find(kLineBreak); at != std::string::npos; at = theText.find(kLineBreak, at)) {
    theText.replace(at, kLineBreak.size(), 1, '\n');
  }
  return theText;
}

}  // namespace

void Localization::SetLanguage(const std::string& theLanguage) {
  // Load is tested last because it clears the table; an empty or unchanged language leaves the
  // texts alone.
  if (theLanguage.empty() || EqualsIgnoringCase(theLanguage, mLanguage) || !Load(theLanguage)) return;
  mLanguage = theLanguage;
  LanguageChanged.Raise(*this);
}

bool Localization::Load(const std::string& theLanguage) {
  Clear();
  const auto file = FileEx::OpenRead(Path);
  std::string header = file ? ReadLine(*file).value_or("") : "";
  // Left in, the mark would become part of the first column's name.
  if (header.starts_with(kByteOrderMark)) header.erase(0, kByteOrderMark.size());
  const std::vector<std::string> names = Split(header, Separator);
  const auto column =
      std::ranges::find_if(names, [&](const auto& name) { return EqualsIgnoringCase(name, theLanguage); });
  // Without a file the header is empty and matches no language, so the null stream is not read
  // below.
  if (column == names.end()) return false;
  while (const auto line = ReadLine(*file)) AddLine(TrimStart(*line), column - names.begin());
  return true;
}

void Localization::AddLine(std::string_view theLine, std::size_t theColumn) {
  const std::vector<std::string> columns = Split(theLine, Separator);
  // A line too short for the column is skipped: for column 2, a line with only an id and one text
  // leaves that id unknown.
  if (theLine.starts_with('#') || columns.size() < 2 || theColumn >= columns.size()) return;
  // For a repeated id the last line wins.
  mItems[ToLower(columns.front())] = WithLineFeeds(columns[theColumn]);
}

std::string Localization::Get(const std::string& theTextId) const {
  std::string text;
  // An empty id gives an empty text, without braces.
  return theTextId.empty() || TryGetText(theTextId, text) ? text : "{" + theTextId + "}";
}

bool Localization::TryGetText(const std::string& theTextId, std::string& theText) const {
  const auto found = mItems.find(ToLower(theTextId));
  theText = found == mItems.end() ? "" : found->second;
  return found != mItems.end();
}

bool Localization::Contains(const std::string& theTextId) const { return mItems.contains(ToLower(theTextId)); }

}  // namespace framework
