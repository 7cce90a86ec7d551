#include "engine/platform/guid.h"

#include <random>

namespace engine {

std::string NewGuid() {
  constexpr char kDigits[] = "0123456789abcdef";
  std::random_device entropy;
  std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = kDigits[entropy() % 16];
    if (digit == 'v') digit = kDigits[8 + entropy() % 4];  // The variant: binary 10xx.
  }
  return guid;
}

}  // namespace engine
