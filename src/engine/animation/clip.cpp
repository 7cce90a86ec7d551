/*
 * Builds ready-made curves for clip tracks: a sine as a chain of short straight pieces, and on-off
 * switches as steps.
 */
#include "engine/animation/clip.h"

#include "engine/core/math.h"

namespace engine {

Curve Sine(float amplitude, float length, float center, int waves, float phase) {
  const int pieces = 32 * waves;
  std::vector<Curve::Key> keys;
  for (int i = 0; i <= pieces; ++i) {
    const float share = static_cast<float>(i) / pieces;
    keys.push_back({share * length, center + amplitude * std::sin(2 * kPi * (share * waves + phase))});
  }
  return Curve(std::move(keys), Curve::Shape::Linear);
}

// The key at -1 holds from time 0 until `from`: OnBetween(1, 2) reads 0, then 1, then 0.
Curve OnBetween(float from, float to) { return Curve::Steps({{-1, 0}, {from, 1}, {to, 0}}); }
Curve OffBetween(float from, float to) { return Curve::Steps({{-1, 1}, {from, 0}, {to, 1}}); }

}  // namespace engine
