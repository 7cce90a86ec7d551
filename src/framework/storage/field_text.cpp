/*
 * Converts dates, flags and strings between values and field text, checking the whole text before
 * a value is assigned.
 */
#include "framework/storage/field_text.h"

namespace framework {

using namespace std::chrono;

std::string ToFieldText(DateTime theValue) {
  // Rounding down keeps the time of day positive before 1970: an hour before the epoch is day -1
  // at 23:00, not day 0 at -1:00.
  const sys_days day = floor<days>(theValue);
  const year_month_day date(day);
  const hh_mm_ss time(theValue - day);
  return fmt::format("{:04}.{:02}.{:02}_{:02}:{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                     time.hours().count(), time.minutes().count());
}

bool ParseField(std::string_view theText, DateTime& theValue) {
  constexpr std::string_view kShape = "0000.00.00_00:00";
  const auto fits = [](char wanted, char found) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  };
  // A 0 in the shape stands for any digit, and the lengths must match too, so the conversions
  // below meet digits only.
  if (!std::ranges::equal(kShape, theText, fits)) return false;
  const auto number = [&](int start, int length) { return std::stoi(std::string(theText.substr(start, length))); };
  const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
  const hours hour(number(11, 2));
  const minutes minute(number(14, 2));
  // Digits alone may still name no real time, such as 2023.02.30 or 24:00. Year 0 is refused
  // because dates begin at kEarliestDate.
  if (!date.ok() || date.year() < year(1) || hour >= 24h || minute >= 60min) return false;
  theValue = sys_days(date) + hour + minute;
  return true;
}

bool ParseField(std::string_view theText, bool& theValue) {
  const std::string word = ToLower(Trim(theText));
  if (word != "true" && word != "false") return false;
  theValue = word == "true";
  return true;
}

bool ParseField(std::string_view theText, std::string& theValue) {
  theValue = theText;
  return true;
}

}  // namespace framework
