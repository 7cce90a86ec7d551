/*
 * Reads a tab-separated table once, at first use, and answers lookups from the column of the
 * current language. The first cell of a line is its key and the rest are one per language, so an
 * index into the @code row also picks the cell in the other rows. Changing the language moves that
 * index and raises the event; the table stays as it is.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Row = std::vector<std::string>;
using Table = std::map<std::string, Row, std::less<>>;

// Rows that describe the columns and are no terms.
constexpr char kMetaPrefix = '@';
constexpr std::string_view kCodeRow = "@code";
constexpr std::string_view kNameRow = "@name";
constexpr std::string_view kDirectionRow = "@direction";
constexpr size_t kEnglish = 0;

size_t currentColumn = kEnglish;

std::string Unescape(std::string cell) {
  // The search goes on from the same place, which now holds a line feed and cannot match again.
  for (size_t at = cell.find("\\n"); at != cell.npos; at = cell.find("\\n", at)) cell.replace(at, 2, 1, '\n');
  return cell;
}

Table ReadTable() {
  std::ifstream file(AssetsFolder() / "text/terms.tsv");
  if (!file) Log::Error("Missing table of terms");
  Table table;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream cells(line);
    std::string term;
    std::getline(cells, term, '\t');
    Row& row = table[term];
    for (std::string cell; std::getline(cells, cell, '\t');) row.push_back(Unescape(cell));
  }
  return table;
}

const Table& TheTable() {
  static const Table table = ReadTable();
  return table;
}

// The reference outlives a change of language, since it points into the constant table or at the
// static empty string. A row too short for the current column is treated like an unknown term.
const std::string& Cell(std::string_view term) {
  static const std::string kNothing;
  const auto row = TheTable().find(term);
  if (row != TheTable().end() && currentColumn < row->second.size()) return row->second[currentColumn];
  Log::Error("Missing term '{}'", term);
  return kNothing;
}

std::optional<size_t> ColumnOf(std::string_view code) {
  const Row codes = Localization::LanguageCodes();
  // Compares the part before the first separator, so "ja_JP.UTF-8" looks for "ja". Without a
  // separator, the whole code is compared.
  const auto found = std::ranges::find(codes, code.substr(0, code.find_first_of("-_.")));
  return found == codes.end() ? std::nullopt : std::optional<size_t>(found - codes.begin());
}

}  // namespace

bool Localization::HasLanguage(std::string_view code) { return ColumnOf(code).has_value(); }

void Localization::SetLanguage(std::string_view code) {
  const size_t column = ColumnOf(code).value_or(kEnglish);
  if (column == currentColumn) return;
  // Set before the event is raised, so that listeners already read the new language.
  currentColumn = column;
  onLanguageChanged.Raise();
}

const std::string& Localization::LanguageCode() { return Cell(kCodeRow); }

const std::string& Localization::LanguageName() { return Cell(kNameRow); }

bool Localization::IsRightToLeft() { return Cell(kDirectionRow) == "rtl"; }

std::string Localization::Translate(std::string_view term) { return Cell(term); }

std::vector<std::string> Localization::LanguageCodes() {
  const auto row = TheTable().find(kCodeRow);
  return row == TheTable().end() ? Row() : row->second;
}

std::vector<std::string> Localization::Terms() {
  std::vector<std::string> terms;
  for (const auto& [term, row] : TheTable()) {
    if (!term.starts_with(kMetaPrefix)) terms.push_back(term);
  }
  return terms;
}

}  // namespace engine
