#pragma once

#include <cstdint>

namespace engine {

// A set of object layers, 0 to 31.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

}  // namespace engine
