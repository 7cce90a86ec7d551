#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace paint {

using namespace engine;

// R, G, B and A for each pixel, bottom row first: a texture's raw data.
using PixelBuffer = std::vector<std::uint8_t>;
inline constexpr int kBytesPerPixel = 4;
inline constexpr int kAlpha = 3;

struct PixelsData {
  PixelsData() = default;
  PixelsData(PixelBuffer pixels, int width, int height) : Pixels(std::move(pixels)), Width(width), Height(height) {}
  // Fully transparent.
  PixelsData(int width, int height);
  explicit PixelsData(Texture texture);

  std::uint8_t* At(int x, int y) { return &Pixels[(y * Width + x) * kBytesPerPixel]; }
  const std::uint8_t* At(int x, int y) const { return &Pixels[(y * Width + x) * kBytesPerPixel]; }

  PixelBuffer Pixels;
  int Width = 0;
  int Height = 0;
};

// A square of twice the radius, clear outside the disk.
PixelsData MakeDisk(int radius, Color32 color);
// The picture repeated over that size.
PixelsData TilePixels(const PixelsData& tile, int width, int height);
// Bilinear, about the centre; `angle` is in radians.
PixelsData RotatePixels(const PixelsData& source, float angle);
// Empty for a rate of 0 or less.
PixelsData ScalePixels(const PixelsData& source, float rate);
// Alpha stays.
void ApplyColor(PixelsData& data, Color32 color);

}  // namespace paint
