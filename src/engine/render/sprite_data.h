#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/art/bitmap.h"
#include "engine/render/gpu/atlas.h"
#include "engine/render/sprite.h"

namespace engine {

class BakedImage;

constexpr std::array<Column, 2> kWholeRectangle = {{{0, 0, 1}, {1, 0, 1}}};

// Lengths are world units, and places are measured from the canvas's bottom left corner.
struct SpriteData {
  std::string name;
  Vec2 canvasSize{};
  Vec2 pivot{};
  float pixelsPerUnit = Sprite::kPixelsPerUnit;
  float travel = 0;
  std::array<float, 4> border{};  // Left, bottom, right, top.
  std::vector<std::pair<std::string, Vec2>> points;

  Rect painted{};
  Rect uv{{0, 0}, {1, 1}};         // The part of the image that `painted` shows.
  std::vector<Column> silhouette;  // In fractions of `painted`.
  std::vector<Rect> solid;         // Likewise: where it is opaque.

  // One of the two; neither when nothing is painted.
  std::shared_ptr<BakedImage> baked;
  Texture texture;
  std::shared_ptr<BakedImage> bakedHalf;  // A large picture at half the resolution, for screens that show no more.
};

}  // namespace engine
