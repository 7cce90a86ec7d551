#pragma once

#include <fmt/format.h>

#include <charconv>
#include <chrono>

#include "framework/common/text.h"

// How one value reads and writes as the text of a field. None of it depends on the user's locale.
namespace framework {

using DateTime = std::chrono::sys_seconds;
inline constexpr DateTime kEarliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// An enumeration is stored by name. Beside it stands `MemberNames(Colour)`, which gives (member, name) pairs.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  MemberNames(value);
};

std::string ToFieldText(DateTime theValue);
inline std::string ToFieldText(bool theValue) { return theValue ? "True" : "False"; }

template <class T>
std::string ToFieldText(const T& theValue) {
  if constexpr (NamedEnum<T>) {
    for (const auto& [member, name] : MemberNames(theValue)) {
      if (member == theValue) return std::string(name);
    }
    return fmt::to_string(static_cast<long long>(theValue));
  } else {
    return fmt::to_string(theValue);
  }
}

// Each leaves `theValue` alone when the text does not parse.
bool ParseField(std::string_view theText, DateTime& theValue);
bool ParseField(std::string_view theText, bool& theValue);
bool ParseField(std::string_view theText, std::string& theValue);

template <class T>
requires std::is_arithmetic_v<T>
bool ParseField(std::string_view theText, T& theValue) {
  theText = Trim(theText);
  if (theText.starts_with('+') && !theText.starts_with("+-")) theText.remove_prefix(1);
  T parsed{};
  const auto [end, error] = std::from_chars(theText.data(), theText.data() + theText.size(), parsed);
  if (error != std::errc() || end != theText.data() + theText.size()) return false;
  theValue = parsed;
  return true;
}

template <NamedEnum T>
bool ParseMember(std::string_view theText, bool theIgnoreCase, T& theValue) {
  for (const auto& [member, name] : MemberNames(theValue)) {
    if (theIgnoreCase ? !EqualsIgnoringCase(theText, name) : theText != name) continue;
    theValue = member;
    return true;
  }
  return false;
}

}  // namespace framework
