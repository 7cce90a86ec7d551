#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/art/bitmap.h"

// What the baker makes of one SVG. Lengths are pixels from the bottom left corner of the canvas.
namespace engine::art {

constexpr const char* kExtension = ".art";
constexpr int kMipLevels = 3;
// Stored pixels have this border and sides that are multiples of it, so that no mipmap level mixes two pictures.
constexpr int kPadding = 1 << (kMipLevels - 1);
constexpr int kPageSide = 2048;
// The longest side that fits an atlas page.
constexpr int kLargestSide = kPageSide - 2 * kPadding;

struct Position {
  float x = 0;
  float y = 0;
};

struct Block {
  Position min;
  Position max;
};

struct NamedPoint {
  std::string name;
  Position position;
};

// The painted block of a canvas, and where its premultiplied pixels lie in the file.
struct Cutout {
  int PaddedWidth() const { return Padded(width); }
  int PaddedHeight() const { return Padded(height); }
  static int Padded(int side) { return (side + kPadding - 1) / kPadding * kPadding + 2 * kPadding; }

  int x = 0;
  int y = 0;
  int width = 0;  // 0 when nothing is painted.
  int height = 0;
  uint32_t firstWord = 0;
  uint32_t wordCount = 0;
};

// The whole picture (which has no id) or one of its parts.
struct Layer {
  std::string id;
  std::string parent;
  bool hidden = false;
  float travel = 0;
  Position pivot;
  std::vector<NamedPoint> points;
  Cutout cutout;
  Cutout half;                     // Only a large layer has it: the same block at half the resolution.
  std::vector<Column> silhouette;  // Relative to the cutout.
  std::vector<Block> solid;        // Where it is opaque, in fractions of the cutout.
};

struct Picture {
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 0;
  std::array<float, 4> border{};  // Left, bottom, right, top: what keeps its size when the picture is stretched.
  std::vector<Layer> layers;      // The whole picture, then the parts in drawing order.
};

// Premultiplied `pixels` with their padding, followed by the smaller mipmap levels.
std::vector<uint32_t> MipChain(const Bitmap& pixels);
// Appends the mipmap chain of `pixels` to `words`, run-length coded: flat art unpacks so fast this way
// that a picture can be loaded in the frame that first shows it.
void AppendPixels(const Bitmap& pixels, std::vector<uint32_t>& words);
bool Write(const std::filesystem::path& file, Picture picture, const std::vector<uint32_t>& words);

// Reads the description only. None when the file is missing or broken.
std::optional<Picture> Read(const std::filesystem::path& file);
// Fills `pixels` with the padded mipmap levels of a cutout, one after the other. False when the file is broken.
bool ReadPixels(const std::filesystem::path& file, const Cutout& cutout, std::vector<uint32_t>& pixels);

}  // namespace engine::art
