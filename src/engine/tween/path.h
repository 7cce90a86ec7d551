#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Straight lines through one or more points, measured by length.
class Polyline {
 public:
  explicit Polyline(std::vector<Vec3> points);
  // `share` of the whole length from the start.
  Vec3 At(float share) const;

 private:
  std::vector<Vec3> _points;
  std::vector<float> _distances;
};

// A smooth line through the points, as many short straight ones.
std::vector<Vec3> CatmullRom(const std::vector<Vec3>& points, int piecesBetweenPoints = 16);

}  // namespace engine
