#pragma once

#include <string>

namespace engine {

// A random GUID as 36 characters of lowercase text. It comes from the system's entropy, not from the run's seed.
std::string NewGuid();

}  // namespace engine
