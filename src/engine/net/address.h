#pragma once

#include <string_view>

namespace engine {

// Whether every byte of an address is printable ASCII other than a space. Anything else must come percent-encoded:
// an opener that reads line by line, or splits at blanks, would otherwise act on a part of it.
bool IsCleanAddress(std::string_view address);

}  // namespace engine
