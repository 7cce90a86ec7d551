/*
 * Pixel work on bitmaps held bottom row first: straight and premultiplied alpha, cropping,
 * halving, outlining, and images in and out. Functions that return a bitmap build a new one and
 * leave their source alone. Halve averages the channels as they stand, so straight pixels have to
 * pass through Premultiply first, or the colour of transparent ones bleeds into the edges. The
 * image library works top row first, so both DecodeImage and WritePng turn the rows over.
 */
#include "engine/render/art/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr uint32_t kAlphaMask = 0xFF000000;

// Transparent pixels become 0 whatever their colour, so `map` never meets an alpha of 0 and
// Unpremultiply can divide by it.
template <typename Function>
uint32_t MapColorChannels(uint32_t pixel, Function map) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 255) return pixel;
  if (alpha == 0) return 0;
  uint32_t result = pixel & kAlphaMask;
  for (int shift : {0, 8, 16}) result |= map((pixel >> shift) & 255, alpha) << shift;
  return result;
}

// Sums two channels at once, each in a lane of 16 bits: four bytes and the rounding reach at most
// 4 * 255 + 2 = 1022, so nothing carries over. Bytes 1, 2, 2, 2 give (7 + 2) >> 2 = 2.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  constexpr uint32_t kEveryOtherByte = 0x00FF00FF;
  constexpr uint32_t kRounding = 0x00020002;
  auto lanes = [&](int shift) {
    const auto lane = [=](uint32_t pixel) { return (pixel >> shift) & kEveryOtherByte; };
    const uint32_t sum = kRounding + lane(a) + lane(b) + lane(c) + lane(d);
    return ((sum >> 2) & kEveryOtherByte) << shift;
  };
  return lanes(0) | lanes(8);
}

// The painted rows of the columns [left, right); `top` is not above `bottom` when there are none.
Column PaintedRows(const Bitmap& bitmap, int left, int right, int minAlpha) {
  Column rows{.bottom = static_cast<float>(bitmap.height)};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = std::max(left, 0); x < std::min(right, bitmap.width); ++x) {
      if (bitmap.AlphaAt(x, y) < minAlpha) continue;
      // Rows 3 to 5 give 3 and 6, since `top` is the upper edge of the last painted row.
      rows.bottom = std::min(rows.bottom, static_cast<float>(y));
      rows.top = static_cast<float>(y + 1);
      break;
    }
  }
  return rows;
}

}  // namespace

// Rounds to the nearest value: 200 at alpha 128 becomes 100, which Unpremultiply turns into 199,
// so a round trip is not exact.
uint32_t Premultiply(uint32_t pixel) {
  return MapColorChannels(pixel, [](uint32_t value, uint32_t alpha) { return (value * alpha + 127) / 255; });
}

uint32_t Unpremultiply(uint32_t pixel) {
  return MapColorChannels(
      pixel, [](uint32_t value, uint32_t alpha) { return std::min(255u, (value * 255 + alpha / 2) / alpha); });
}

// The source needs at least one pixel, as its edges are read even when the block lies wholly
// outside.
Bitmap Crop(const Bitmap& source, int x, int y, int width, int height) {
  Bitmap block(width, height);
  // The block's columns that lie inside the source; the others repeat its edges.
  const int first = std::clamp(-x, 0, width), end = std::clamp(source.width - x, first, width);
  for (int row = 0; row < height; ++row) {
    const uint32_t* const from = source.pixels.data() + std::clamp(y + row, 0, source.height - 1) * source.width;
    uint32_t* const to = block.pixels.data() + row * width;
    std::fill(to, to + first, from[0]);
    // With x = -2 and a source 4 wide, a block 8 wide copies columns 2 to 5. Beside the source
    // `first` equals `end`, and the copy is skipped because its pointers would leave the row.
    if (first < end) std::copy(from + x + first, from + x + end, to + first);
    std::fill(to + end, to + width, from[source.width - 1]);
  }
  return block;
}

Bitmap Halve(const Bitmap& source) {
  Bitmap half(source.width / 2, source.height / 2);
  for (int y = 0; y < half.height; ++y) {
    const uint32_t* const lower = source.pixels.data() + 2 * y * source.width;
    const uint32_t* const upper = lower + source.width;
    uint32_t* const to = half.pixels.data() + y * half.width;
    for (int x = 0, width = half.width; x < width; ++x) {
      to[x] = Average(lower[2 * x], lower[2 * x + 1], upper[2 * x], upper[2 * x + 1]);
    }
  }
  return half;
}

std::vector<Column> Silhouette(const Bitmap& bitmap, int bands, int minAlpha, int margin) {
  const auto height = static_cast<float>(bitmap.height);
  // Whole pixels: a width of 10 in 4 bands has its edges at 0, 2, 5, 7 and 10.
  auto edge = [&](int index) { return bitmap.width * std::clamp(index, 0, bands) / bands; };
  std::vector<Column> columns;
  for (int i = 0; i <= bands; ++i) {
    // An edge spans what both of its bands need, so the slanted sides cut nothing off.
    const Column rows = PaintedRows(bitmap, edge(i - 1) - margin, edge(i + 1) + margin, minAlpha);
    if (rows.top <= rows.bottom) continue;
    columns.push_back({.x = static_cast<float>(edge(i)),
                       .bottom = std::max(rows.bottom - static_cast<float>(margin), 0.0f),
                       .top = std::min(rows.top + static_cast<float>(margin), height)});
  }
  return columns;
}

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes) {
  const auto size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  // The size is read from the header first, so an oversized picture is turned away before memory
  // is spent on decoding it.
  if (!stbi_info_from_memory(bytes.data(), size, &width, &height, nullptr)) return std::nullopt;
  if (width < 1 || height < 1 || width > kLargestDecodedSide || height > kLargestDecodedSide) return std::nullopt;
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), size, &width, &height, nullptr, kChannels);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(width, height);
  const size_t rowBytes = static_cast<size_t>(width) * kChannels;
  for (int y = 0; y < height; ++y) std::memcpy(&bitmap.At(0, height - 1 - y), decoded + y * rowBytes, rowBytes);
  stbi_image_free(decoded);
  return bitmap;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(file.c_str(), bitmap.width, bitmap.height, kChannels, bitmap.pixels.data(), 0) != 0;
}

}  // namespace engine
