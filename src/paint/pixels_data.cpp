/*
 * Makes and reshapes the pixel blocks that serve as brushes and wipes. The functions return new
 * blocks and leave their source alone, except ApplyColor, which works in place. New blocks start
 * fully transparent, so a pixel that a function skips stays clear. At does no bounds check, so the
 * loops and clamps here have to keep every index inside.
 */
#include "paint/pixels_data.h"

#include <cstring>

namespace paint {
namespace {

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

glm::ivec2 RotatedSize(const PixelsData& source, float sin, float cos) {
  // Measures between the centres of the corner pixels, so 11 by 5 without a turn gives 10 by 4.
  // Both diagonals are turned, because the angle decides which one reaches further on each axis.
  const Vec2 half = Vec2(source.Width - 1, source.Height - 1) / 2.f;
  const auto turn = [=](float x, float y) { return Vec2(x * cos + y * sin, y * cos - x * sin); };
  const Vec2 falling = glm::abs(turn(half.x, -half.y) - turn(-half.x, half.y));
  const Vec2 rising = glm::abs(turn(-half.x, -half.y) - turn(half.x, half.y));
  return glm::ceil(glm::max(falling, rising));
}

void SampleBilinear(const PixelsData& source, float x, float y, std::uint8_t* out) {
  // Needs x from 0 to below Width, and y likewise, as the cast then rounds down. At x = 2.25,
  // columns 2 and 3 weigh 0.75 and 0.25; past the last column's centre that column is used twice.
  const int x0 = static_cast<int>(x), x1 = std::min(CeilToInt(x), source.Width - 1);
  const int y0 = static_cast<int>(y), y1 = std::min(CeilToInt(y), source.Height - 1);
  const float fx = x - x0, fy = y - y0;
  for (int c = 0; c < kBytesPerPixel; ++c) {
    out[c] =
        static_cast<std::uint8_t>((1 - fx) * fy * source.At(x0, y1)[c] + fx * fy * source.At(x1, y1)[c] +
                                  (1 - fx) * (1 - fy) * source.At(x0, y0)[c] + fx * (1 - fy) * source.At(x1, y0)[c]);
  }
}

}  // namespace

PixelsData::PixelsData(int width, int height) : Width(std::max(width, 0)), Height(std::max(height, 0)) {
  // Runs after the negative sizes have become 0, and fills the new bytes with zeros.
  Pixels.resize(Width * Height * kBytesPerPixel);
}

PixelsData::PixelsData(Texture texture) : Width(texture.Width()), Height(texture.Height()) {
  // At counts four bytes to a pixel, so the texture's raw data must have that layout.
  const auto bytes = texture.RawData();
  Pixels.assign(bytes.begin(), bytes.end());
}

PixelsData MakeDisk(int radius, Color32 color) {
  PixelsData disk(2 * radius, 2 * radius);
  for (int y = 0; y < disk.Height; ++y) {
    for (int x = 0; x < disk.Width; ++x) {
      const int dx = x - radius, dy = y - radius;
      // The strict test leaves row 0 and column 0 clear. A radius of 1 sets only (1, 1), which
      // BrushCorner puts exactly on the pointer's pixel; a radius of 0 gives an empty block.
      if (dx * dx + dy * dy < radius * radius) std::memcpy(disk.At(x, y), &color, kBytesPerPixel);
    }
  }
  return disk;
}

PixelsData TilePixels(const PixelsData& tile, int width, int height) {
  PixelsData tiled(width, height);
  // A tile of width 0 would never advance the inner loop.
  if (tile.Pixels.empty()) return tiled;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; x += tile.Width) {
      // Copies whole runs and cuts the last: a tile 40 wide fills 100 as 40, 40 and 20.
      std::memcpy(tiled.At(x, y), tile.At(0, y % tile.Height), std::min(tile.Width, width - x) * kBytesPerPixel);
    }
  }
  return tiled;
}

PixelsData RotatePixels(const PixelsData& source, float angle) {
  if (source.Pixels.empty()) return {};
  const float sin = std::sin(angle), cos = std::cos(angle);
  const glm::ivec2 size = RotatedSize(source, sin, cos);
  // Chosen so that the centre of the result maps to the centre of the source. Going from result to
  // source gives each pixel of the result one lookup and leaves no holes.
  const float originX = source.Width / 2.f - size.x / 2.f * cos - size.y / 2.f * sin;
  const float originY = source.Height / 2.f + size.x / 2.f * sin - size.y / 2.f * cos;

  PixelsData rotated(size.x, size.y);
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      const float x = originX + column * cos + row * sin;
      const float y = originY + row * cos - column * sin;
      // Corners of the result that fall outside the source stay transparent.
      if (x < 0 || y < 0 || x >= source.Width || y >= source.Height) continue;
      SampleBilinear(source, x, y, rotated.At(column, row));
    }
  }
  return rotated;
}

PixelsData ScalePixels(const PixelsData& source, float rate) {
  // Written this way round, the test also catches NaN.
  if (!(rate > 0)) return {};
  PixelsData scaled(CeilToInt(source.Width * rate), CeilToInt(source.Height * rate));
  for (int y = 0; y < scaled.Height; ++y) {
    const int sourceY = std::min(CeilToInt(y / rate), source.Height - 1);
    for (int x = 0; x < scaled.Width; ++x) {
      // Takes one source pixel without blending. At a rate of 2 a width of 5 becomes 10, and x = 9
      // asks for column 5, which the clamp turns into 4.
      const int sourceX = std::min(CeilToInt(x / rate), source.Width - 1);
      std::memcpy(scaled.At(x, y), source.At(sourceX, sourceY), kBytesPerPixel);
    }
  }
  return scaled;
}

void ApplyColor(PixelsData& data, Color32 color) {
  std::uint8_t* const end = data.Pixels.data() + data.Pixels.size();
  // Ends only on an exact match, so the buffer must hold whole pixels. Clear pixels get the colour
  // too.
  for (std::uint8_t* pixel = data.Pixels.data(); pixel != end; pixel += kBytesPerPixel) {
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
  }
}

}  // namespace paint
