#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct SpriteData;

// A picture with a size in world units and a pivot, from which all its places are measured. Cheap to copy; a default
// one is none, draws nothing and measures zero.
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100;

  Sprite() = default;
  // "folder/name" is assets/art/folder/name.svg, pivoted on its data-anchor; "folder/name#part" is one top-level
  // group of it, pivoted on its data-pivot or else on the anchor. Logs an error and gives none when it is missing.
  static Sprite Find(std::string_view name);
  static bool Exists(std::string_view name);
  // Shows `rect` (pixels) of a texture, whatever is later applied to it. `pivot` is a fraction of the rectangle.
  static Sprite Create(Texture texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kPixelsPerUnit);
  static Sprite Create(Texture texture);
  // White shapes one unit across, for tinting: a square and a disc.
  static Sprite Square();
  static Sprite Disc();

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  // The whole canvas, which every part of a drawing shares.
  Rect Canvas() const;
  // What is painted of it.
  Rect Bounds() const;
  // A rough polygon round what is painted, counter-clockwise.
  std::vector<Vec2> Outline() const;
  // The point data-NAME="x y" of the part or of its drawing; "anchor" is always there. Logs an error when missing.
  Vec2 Point(std::string_view name) const;
  // The part's data-travel, in world units.
  float Travel() const;
  // The same picture pivoted on that fraction of its canvas.
  Sprite WithPivot(Vec2 pivot) const;

  // The texture that it was created from, or a fresh copy of a drawing's whole canvas.
  Texture GetTexture() const;
  // Its place in that texture, in pixels.
  Rect TextureRect() const;

 private:
  friend class Batch;

  explicit Sprite(SpriteData data);
  const SpriteData& Data() const;

  std::shared_ptr<const SpriteData> _data;
};

}  // namespace engine
