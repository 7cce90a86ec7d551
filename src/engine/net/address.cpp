/*
 * Tests each byte by range; an empty address passes, bytes above 127 fail.
 */
#include "engine/net/address.h"

#include <algorithm>

namespace engine {

bool IsCleanAddress(std::string_view address) {
  return std::ranges::all_of(address, [](char letter) { return letter > ' ' && letter < '\x7f'; });
}

}  // namespace engine
