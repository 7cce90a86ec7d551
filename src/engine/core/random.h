#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A small generator whose sequence is the same on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next();
  // In [0, 1).
  float Value();
  // Leaves out `top`; gives `min` when the two are equal.
  int Range(int min, int top);
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t _state;
};

// The game's one generator: a run repeats from its seed.
namespace Random {

void Seed(std::uint64_t seed);
// A generator of its own for whoever should not disturb the shared sequence with a varying number of draws.
RandomGenerator Fork();
float Value();
int Range(int min, int top);
float Range(float min, float max);
bool Chance(float probability);
Vec2 InsideUnitCircle();

}  // namespace Random
}  // namespace engine
