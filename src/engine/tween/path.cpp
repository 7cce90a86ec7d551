/*
 * Finds the point at a given share of a path's length and smooths corners beforehand if asked.
 * CatmullRom yields ordinary points, so its result can be measured by Polyline like any other
 * list.
 */
#include "engine/tween/path.h"

namespace engine {

Polyline::Polyline(std::vector<Vec3> points) : _points(std::move(points)), _distances{0} {
  for (std::size_t i = 1; i < _points.size(); ++i) {
    _distances.push_back(_distances.back() + Distance(_points[i - 1], _points[i]));
  }
}

Vec3 Polyline::At(float share) const {
  const float distance = Clamp01(share) * _distances.back();
  // upper_bound skips points at the same distance, so the chosen piece has a length above 0. With
  // distances 0, 4, 8 and share 0.75, distance 6 gives next = 2, halfway between the last two
  // points.
  const std::size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
  if (next >= _points.size()) return _points.back();
  return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

std::vector<Vec3> CatmullRom(const std::vector<Vec3>& points, int piecesBetweenPoints) {
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vec3> line;
  for (int i = 0; i < last; ++i) {
    // An end point stands in for its own missing neighbour.
    const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
    for (int piece = 0; piece < piecesBetweenPoints; ++piece) {
      const float t = static_cast<float>(piece) / piecesBetweenPoints;
      line.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  line.push_back(points.back());
  return line;
}

}  // namespace engine
