/*
 * Hands the mesh to the batch with the material's texture, or with the sprite if that is none.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/batch.h"

namespace engine {

void MeshRenderer::Draw(Batch& batch) {
  const Texture texture = material.GetTexture(material.GetShader().textureProperty);
  batch.DrawMesh(mesh, texture ? Sprite::Create(texture) : sprite);
}

}  // namespace engine
