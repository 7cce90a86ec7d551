/*
 * Small helpers that read, split, trim and lower text. Splitting and trimming work on bytes, which
 * suits UTF-8 as long as the separator is ASCII, since no byte of a longer letter looks like one.
 */
#include "framework/common/text.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "framework/common/letter_case.h"

namespace framework {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

}

std::optional<std::string> ReadLine(std::istream& theReader) {
  // Tells the end of the stream from a blank line, which gives an empty string.
  if (theReader.peek() == EOF) return {};
  std::string line;
  for (char next = 0; theReader.get(next) && next != '\n';) {
    if (next == '\r') {
      if (theReader.peek() == '\n') theReader.ignore();
      break;
    }
    line += next;
  }
  return line;
}

std::vector<std::string> Split(std::string_view theText, char theSeparator) {
  // Starts with one part, so an empty text gives one empty part.
  std::vector<std::string> parts(1);
  for (const char next : theText) {
    if (next == theSeparator) {
      parts.emplace_back();
    } else {
      parts.back() += next;
    }
  }
  return parts;
}

std::string_view TrimStart(std::string_view theText) {
  return theText.substr(std::min(theText.find_first_not_of(kWhiteSpace), theText.size()));
}

std::string_view Trim(std::string_view theText) {
  // For nothing but white space, npos + 1 wraps to 0 and leaves an empty view.
  return TrimStart(theText.substr(0, theText.find_last_not_of(kWhiteSpace) + 1));
}

std::string ToLower(std::string_view theText) {
  std::u32string letters = engine::DecodeUtf8(theText);
  std::ranges::transform(letters, letters.begin(), LowerCaseOf);
  return engine::EncodeUtf8(letters);
}

}  // namespace framework
