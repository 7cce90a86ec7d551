#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Vertex {
  glm::vec2 position;  // Pixels from the bottom left corner of the target.
  glm::vec2 uv;
  uint32_t color;  // Premultiplied; multiplies the texel.
  uint32_t lift;   // Red, green and blue are added where the texel is painted; the fourth byte is the atlas page.
};

// A frame's triangles, back to front, as the GPU takes them.
struct DrawList {
  // Indices that share one draw call.
  struct Run {
    uint32_t firstIndex = 0;
    bool textured = true;
    glm::ivec4 scissor{};  // x, y, width, height.
  };

  // The shape that begins at that index is opaque there.
  struct Cover {
    uint32_t firstIndex = 0;
    Rect pixels;
  };

  uint32_t EndOfRun(size_t run) const {
    return run + 1 < runs.size() ? runs[run + 1].firstIndex : static_cast<uint32_t>(indices.size());
  }

  void Clear();
  // Has the effect of a plain colour (straight alpha) laid over the whole picture so far, but shades no pixel: it is
  // mixed into the background and the vertices.
  void Wash(glm::vec4 color);
  // Nothing that is in the list so far is drawn below that row of pixels.
  void HideBelow(int row);

  // Pixels shaded over pixels in the picture. Slow: for measuring only.
  float Overdraw() const;

  glm::ivec2 size{};
  glm::vec4 background{};
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
  std::vector<Cover> covers;
  // The first indices of large quads with upright sides, whose other edges are level or lie outside their paint.
  std::vector<uint32_t> uprightQuads;
};

}  // namespace engine
