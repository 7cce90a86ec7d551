#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
};
// clang-format on

// Exactly 0 at t = 0 and exactly 1 at t = 1.
float Eased(Ease ease, float t);

}  // namespace engine
