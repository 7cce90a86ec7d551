#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// The "in" form of each family, in the order of Ease; the other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
