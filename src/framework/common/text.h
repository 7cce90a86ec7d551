#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8.
namespace framework {

// A line ends with LF, CR LF or CR. Nothing at the end of the stream.
std::optional<std::string> ReadLine(std::istream& theReader);
// Empty parts stay.
std::vector<std::string> Split(std::string_view theText, char theSeparator);
std::string_view TrimStart(std::string_view theText);
std::string_view Trim(std::string_view theText);
// The same in every user's locale.
std::string ToLower(std::string_view theText);
inline bool EqualsIgnoringCase(std::string_view theFirst, std::string_view theSecond) {
  return ToLower(theFirst) == ToLower(theSecond);
}

}  // namespace framework
