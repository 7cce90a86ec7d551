#pragma once

#include <string>
#include <string_view>

namespace engine {

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Joins Arabic letters and turns every paragraph into left-to-right drawing order, which is the only order that `Text`
// knows. Vowel marks and Western digits are kept. It does not wrap: a long paragraph comes out with its end first.
std::string ShapeRightToLeft(std::string_view text);

}  // namespace engine
