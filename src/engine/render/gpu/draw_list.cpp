/*
 * Edits and measures a frame's triangles on the CPU, without calling the GPU. Wash folds a colour
 * into the background and the vertices gathered so far, and HideBelow shrinks the scissors of the
 * runs so far, so what is appended later is touched by neither. Overdraw clips each triangle to
 * its run's scissor and sums what is left.
 */
#include "engine/render/gpu/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace engine {
namespace {

using Polygon = std::vector<glm::vec2>;

// Keeps the part whose coordinate `axis`, times `side`, is at most `limit` times `side`.
Polygon Cut(const Polygon& polygon, int axis, float side, int limit) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 from = polygon[i];
    const glm::vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromOutside = side * (from[axis] - static_cast<float>(limit));
    const float toOutside = side * (to[axis] - static_cast<float>(limit));
    if (fromOutside <= 0) kept.push_back(from);
    // A corner exactly on the limit is kept above and adds no second point here. Distances of -3
    // and 1 put the crossing at -3 / (-3 - 1) = 0.75 of the edge.
    if (fromOutside * toOutside < 0) kept.push_back(from + (to - from) * (fromOutside / (fromOutside - toOutside)));
  }
  return kept;
}

float Area(std::span<const glm::vec2> polygon) {
  float doubled = 0;
  for (size_t i = 2; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i - 1] - polygon[0];
    const glm::vec2 b = polygon[i] - polygon[0];
    doubled += a.x * b.y - a.y * b.x;
  }
  return std::abs(doubled) / 2;
}

float AreaInside(const std::array<glm::vec2, 3>& triangle, glm::ivec4 box) {
  const glm::ivec2 min(box.x, box.y), max = min + glm::ivec2(box.z, box.w);
  const auto inside = [&](glm::vec2 at) { return at.x >= min.x && at.y >= min.y && at.x <= max.x && at.y <= max.y; };
  if (std::ranges::all_of(triangle, inside)) return Area(triangle);
  Polygon polygon(triangle.begin(), triangle.end());
  // Side -1 makes the limit a lower bound: for a minimum of 5, a coordinate of 2 gives -1 * (2 -
  // 5) = 3, which is outside.
  for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, -1, min[axis]), axis, 1, max[axis]);
  return Area(polygon);
}

// Moves the red, green and blue bytes `share` of the way to `target`.
uint32_t MixBytes(uint32_t bytes, glm::vec3 target, float share) {
  uint32_t mixed = bytes & 0xFF000000;
  for (int i = 0; i < 3; ++i) {
    const auto byte = static_cast<float>(bytes >> 8 * i & 255);
    mixed |= static_cast<uint32_t>(glm::mix(byte, target[i] * 255, share) + 0.5f) << 8 * i;
  }
  return mixed;
}

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
  covers.clear();
  uprightQuads.clear();
}

void DrawList::Wash(glm::vec4 color) {
  const glm::vec3 rgb(color);
  if (color.a >= 1) Clear();
  background = glm::mix(background, glm::vec4(rgb, 1), color.a);
  // The shaders add lift times alpha, so fading the colour to black while moving the lift to the
  // wash equals blending over the finished pixel. Alpha and the page byte stay.
  for (Vertex& vertex : vertices) {
    vertex.color = MixBytes(vertex.color, glm::vec3(0), color.a);
    vertex.lift = MixBytes(vertex.lift, rgb, color.a);
  }
}

void DrawList::HideBelow(int row) {
  for (Run& run : runs) {
    // With y 10, height 100 and row 30, 20 rows go, which leaves y 30 and height 80. The clamp
    // keeps the height from going negative.
    const int hidden = std::clamp(row - run.scissor.y, 0, run.scissor.w);
    run.scissor += glm::ivec4(0, hidden, 0, -hidden);
  }
}

float DrawList::Overdraw() const {
  float area = 0;
  for (size_t run = 0; run < runs.size(); ++run) {
    for (uint32_t i = runs[run].firstIndex; i < EndOfRun(run); i += 3) {
      const auto corner = [&](uint32_t offset) { return vertices[indices[i + offset]].position; };
      area += AreaInside({corner(0), corner(1), corner(2)}, runs[run].scissor);
    }
  }
  return runs.empty() ? 0 : area / static_cast<float>(size.x * size.y);
}

}  // namespace engine
