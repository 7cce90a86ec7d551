#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Plain pixels, bottom row first; each holds the bytes R, G, B, A in that order. Shared with the art baker.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int AlphaAt(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Where a bitmap is painted along one vertical line, in pixels.
struct Column {
  float x = 0;
  float bottom = 0;
  float top = 0;
};

// For rows of cells that are kept as bits: the first stretch of ones.
constexpr uint64_t LowestRunOfBits(uint64_t bits) { return bits & ~(bits + (bits & -bits)); }

uint32_t Premultiply(uint32_t pixel);
uint32_t Unpremultiply(uint32_t pixel);

// Any block of `source`; what lies outside it repeats the nearest edge.
Bitmap Crop(const Bitmap& source, int x, int y, int width, int height);
// The next mipmap level of a premultiplied bitmap with even sides.
Bitmap Halve(const Bitmap& source);
// Left to right, the edges of at most `bands` trapezoids that cover every pixel within `margin` of one whose alpha
// is at least `minAlpha`.
std::vector<Column> Silhouette(const Bitmap& bitmap, int bands, int minAlpha, int margin);

// The longest side of a picture that is decoded; what an atlas page holds.
constexpr int kLargestDecodedSide = 2040;

// Reads PNG or JPEG bytes of our own art; none when they are broken or unreasonably large. Pictures from outside go
// through DecodeUntrustedImage.
std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes);
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
