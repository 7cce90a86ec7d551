/*
 * Turns a duration into a share for each frame, which FadeColor uses to blend a material's colour.
 */
#include "ride/sky/color_fade.h"

namespace boats {

Routine FadeOver(float duration, std::function<void(float)> show) {
  for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
    show(elapsed / duration);
    co_await NextFrame();
  }
  // A duration of zero skips the loop, so the end value is shown without any blend.
  show(1);
}

Routine FadeColor(Material material, Color to, float duration) {
  return FadeOver(duration, [material, from = material.GetColor(), to](float share) {
    material.SetColor(share < 1 ? Lerp(from, to, share) : to);
  });
}

}  // namespace boats
