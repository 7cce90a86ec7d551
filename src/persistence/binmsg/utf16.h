#pragma once

#include <string>
#include <string_view>

// The game's texts are UTF-8; the format counts in UTF-16 code units. A lone surrogate survives both ways.
namespace boats::BinMsg {

// A byte that is not UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace boats::BinMsg
