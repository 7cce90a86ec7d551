#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

Rect BoundsOf(std::span<const Vec2> points);

// Triangles in local units; they may face either way. Change any of it at any time.
struct Mesh {
  // Joins `columns` runs of `rows` consecutive vertices each, starting at vertex `first`, into a sheet.
  void AddGridTriangles(int first, int columns, int rows);
  void Clear();
  Rect Bounds() const { return BoundsOf(vertices); }

  std::string name;
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;       // One a vertex, 0 to 1, or none.
  std::vector<Color> colors;   // One a vertex, or none for white.
  std::vector<int> triangles;  // Three vertex indexes each.
};

}  // namespace engine
