#pragma once

#include <string>
#include <string_view>

namespace engine {

// Joins Arabic letters and turns every paragraph into left-to-right drawing order, which is the only order that `Text`
// knows. Vowel marks and Western digits are kept. It does not wrap: a long paragraph comes out with its end first.
std::string ShapeRightToLeft(std::string_view text);

}  // namespace engine
