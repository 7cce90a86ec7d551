/*
 * Ends a reach through an empty handle in a logic_error that names the pointer type.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

void ThrowEmptyHandle(const std::type_info& pointerType) {
  char* readable = abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr);
  // Demangling gives null on failure, so the raw name stands in.
  const std::string name = readable ? readable : pointerType.name();
  std::free(readable);
  throw std::logic_error("reached through an empty handle: " + name);
}

}  // namespace engine
