#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace boats {

struct DecorTransform {
  Vec3 localPosition{0};
  Vec3 localEuler{0};
  Vec3 localScale{1};
};

struct DecorRenderer {
  Sprite sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1};
  int sortingOrder = 0;
};

struct DecorSorting {
  std::optional<int> order;
};

// A snapshot of a tree of sprites, from which lifeless copies are made.
class Decor {
 public:
  explicit Decor(Object source);

  // Leaves out the locks.
  Object Create(Object parent) const;
  // At any depth, with what hangs below it.
  void RemoveByName(std::string_view value);

  std::string name;

 private:
  DecorTransform _transform;
  DecorRenderer _renderer;
  DecorSorting _sorting;
  std::vector<Decor> _children;
};

}  // namespace boats
