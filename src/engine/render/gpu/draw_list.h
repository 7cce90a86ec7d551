#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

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

  uint32_t EndOfRun(size_t run) const {
    return run + 1 < runs.size() ? runs[run + 1].firstIndex : static_cast<uint32_t>(indices.size());
  }

  // Pixels shaded over pixels in the picture. Slow: for measuring only.
  float Overdraw() const;

  glm::ivec2 size{};
  glm::vec4 background{};
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
};

}  // namespace engine
