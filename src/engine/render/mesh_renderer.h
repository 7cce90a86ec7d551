#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws its mesh in the vertex colours, times the material's texture or else the sprite when the mesh has `uvs`.
// Edges are hard: feather those that show with a strip that fades to alpha 0. Night leaves it alone unless told.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() { night = NightTint::None; }

  Rect LocalBounds() const override { return mesh.Bounds(); }
  void Draw(Batch& batch) override;

  Mesh mesh;
  Sprite sprite;  // The `uvs` span its painted bounds.
};

}  // namespace engine
