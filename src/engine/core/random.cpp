/*
 * Scrambles a steadily advancing state into each number, so a seed fixes the whole sequence. The
 * functions in Random draw from one shared generator; Fork spends a single draw of it to seed a
 * separate one.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
RandomGenerator shared(1);
}

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomGenerator::Range(int min, int top) {
  // In 64 bits, since the distance between two ints can overflow an int.
  const std::int64_t span = std::int64_t{top} - min;
  if (span == 0) return min;
  const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  // Crossed limits count downwards: Range(5, 2) gives 5, 4 or 3.
  return static_cast<int>(span > 0 ? min + step : min - step);
}

void Random::Seed(std::uint64_t seed) { shared = RandomGenerator(seed); }
RandomGenerator Random::Fork() { return RandomGenerator(shared.Next()); }
float Random::Value() { return shared.Value(); }
int Random::Range(int min, int top) { return shared.Range(min, top); }
float Random::Range(float min, float max) { return shared.Range(min, max); }
bool Random::Chance(float probability) { return Value() < probability; }

Vec2 Random::InsideUnitCircle() {
  // The root spreads points evenly over the area: a quarter of them fall within radius 0.5, which
  // holds a quarter of the circle.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.f, 360.f));
}

}  // namespace engine
