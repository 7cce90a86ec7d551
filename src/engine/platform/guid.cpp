#include "engine/platform/guid.h"

#include <fmt/format.h>

#include <array>
#include <random>

namespace engine {

std::string NewGuid() {
  static std::random_device entropy;
  const std::array<unsigned, 4> bits = {entropy(), entropy(), entropy(), entropy()};
  // Version 4, and the variant that begins with binary 10.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits[0], bits[1] >> 16, bits[1] & 0xFFF,
                     0x8000 | bits[2] >> 18, bits[2] & 0xFFFF, bits[3]);
}

}  // namespace engine
