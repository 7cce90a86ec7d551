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
  Rect Bounds() const override;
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

  // Most of a road stands still, and culling asks for all of its bounds in every frame.
  struct Measured {
    Sprite sprite;
    std::uint32_t poseVersion = 0;
    bool flipX = false;
    bool flipY = false;
    Rect bounds;
  };
  mutable Measured _measured;
};

}  // namespace engine
