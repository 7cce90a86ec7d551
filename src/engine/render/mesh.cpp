/*
 * Fills and empties a mesh's vertex and triangle lists and measures the box round a set of points.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::AddGridTriangles(int first, int columns, int rows) {
  for (int column = 0; column + 1 < columns; ++column) {
    for (int row = 0; row + 1 < rows; ++row) {
      // With `first` 0 and 3 rows, column 1 and row 0 give left 3 and right 6, hence triangles 3,
      // 6, 7 and 3, 7, 4.
      const int left = first + column * rows + row;
      const int right = left + rows;
      triangles.insert(triangles.end(), {left, right, right + 1, left, right + 1, left + 1});
    }
  }
}

void Mesh::Clear() {
  vertices.clear();
  uvs.clear();
  colors.clear();
  triangles.clear();
}

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

}  // namespace engine
