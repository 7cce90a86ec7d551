#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode {
  Simple,  // At the sprite's own size.
  Sliced,  // Stretched to `size`; the drawing's data-border keeps its thickness.
  Tiled,   // Repeated to fill `size`, from the bottom left.
};

class SpriteRenderer : public Renderer {
 public:
  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;

  Sprite sprite;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};

 private:
  Rect UnflippedBounds() const;
  Affine Flip() const;
};

}  // namespace engine
