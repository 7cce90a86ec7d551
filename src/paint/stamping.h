#pragma once

#include <algorithm>
#include <cstdlib>

#include "paint/pixels_data.h"

namespace paint {

// Moves a pixel's R, G and B towards the target, all the way from an `alpha` of 250.
inline void Blend(std::uint8_t* pixel, float r, float g, float b, int alpha) {
  constexpr float kAlphaStrength = 0.004f;
  const float t = std::min(kAlphaStrength * alpha, 1.f);
  const float oldR = pixel[0], oldG = pixel[1], oldB = pixel[2];
  pixel[0] = static_cast<std::uint8_t>(oldR + (r - oldR) * t);
  pixel[1] = static_cast<std::uint8_t>(oldG + (g - oldG) * t);
  pixel[2] = static_cast<std::uint8_t>(oldB + (b - oldB) * t);
}

// Lays the stamp on the canvas with its lower left corner there, and calls `visit(canvasPixel, stampPixel)` wherever
// both have some alpha. What overhangs the canvas is left out.
template <class Visit>
void ForEachCoveredPixel(PixelsData& canvas, const PixelsData& stamp, int left, int bottom, Visit visit) {
  const int fromX = std::max(left, 0), toX = std::min(left + stamp.Width, canvas.Width);
  const int fromY = std::max(bottom, 0), toY = std::min(bottom + stamp.Height, canvas.Height);
  if (fromX >= toX) return;
  for (int y = fromY; y < toY; ++y) {
    std::uint8_t* pixel = canvas.At(fromX, y);
    const std::uint8_t* ink = stamp.At(fromX - left, y - bottom);
    for (int x = fromX; x < toX; ++x, pixel += kBytesPerPixel, ink += kBytesPerPixel) {
      if (ink[kAlpha] != 0 && pixel[kAlpha] != 0) visit(pixel, ink);
    }
  }
}

// Walks the pixels from `start` to `end`, and calls `stamp(x, y)` after each `gap` of them that it has passed over.
template <class Stamp>
void WalkLine(glm::ivec2 start, glm::ivec2 end, int gap, Stamp stamp) {
  const int dx = std::abs(end.x - start.x), dy = std::abs(end.y - start.y);
  const int stepX = end.x > start.x ? 1 : -1, stepY = end.y > start.y ? 1 : -1;
  int error = dx - dy;
  int count = 0;
  for (glm::ivec2 at = start;;) {
    if (++count > gap) {
      stamp(at.x, at.y);
      count = 0;
    }
    if (at == end) return;
    const int doubled = 2 * error;
    if (doubled > -dy) {
      error -= dy;
      at.x += stepX;
    }
    if (doubled < dx) {
      error += dx;
      at.y += stepY;
    }
  }
}

}  // namespace paint
