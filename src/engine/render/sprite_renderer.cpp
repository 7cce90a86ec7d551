/*
 * Measures and draws a sprite at its own size, sliced or tiled, or a material's gradient in its
 * place. The shape comes from UnflippedBounds, and the flip is applied apart from it: LocalBounds
 * flips the box, Draw flips the batch's transform. Bounds remembers the world box in Simple mode.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/batch.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Needs at least one band, which Draw checks before it calls.
void DrawGradient(Batch& batch, Rect rect, const Material& material) {
  const std::vector<Shader::Band>& bands = material.GetShader().bands;
  float lowerY = rect.min.y;
  Color lower = material.GetColor(bands.front().property);
  // Each step blends from the previous height up to the band's own. A first band at 0 gives a
  // strip of no height; one at 0.2 fills the fifth below it with its plain colour.
  for (const Shader::Band& band : bands) {
    const float y = glm::mix(rect.min.y, rect.max.y, band.height);
    const Color upper = material.GetColor(band.property);
    batch.DrawBand({{rect.min.x, lowerY}, {rect.max.x, y}}, lower, upper);
    lowerY = y;
    lower = upper;
  }
  // Whatever lies above the last band takes that band's colour.
  batch.DrawBand({{rect.min.x, lowerY}, rect.max}, lower, lower);
}

void DrawTiles(Batch& batch, Rect rect, const Sprite& sprite) {
  constexpr float kRoundingError = 1e-4f;
  const Rect canvas = sprite.Canvas();
  // 3 units over a canvas of 1 may come out as 3.0000002, which would round up to a fourth,
  // invisible tile.
  const glm::ivec2 count(glm::ceil(rect.Size() / canvas.Size() - kRoundingError));
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Vec2 min = rect.min + Vec2(x, y) * canvas.Size();
      // A width of 2.5 over tiles of 1 gives a third tile cut to 0.5. DrawPiece gets an equally
      // small part of the canvas, so the picture is cropped and not squeezed.
      const Vec2 max = glm::min(rect.min + Vec2(x + 1, y + 1) * canvas.Size(), rect.max);
      batch.DrawPiece(sprite, {canvas.min, canvas.min + max - min}, {min, max}, Color::White());
    }
  }
}

}  // namespace

Rect SpriteRenderer::UnflippedBounds() const {
  if (drawMode == SpriteDrawMode::Simple || !sprite) return sprite.Bounds();
  const Rect canvas = sprite.Canvas();
  // The pivot keeps its fraction of the box: a canvas from -1 to 3 stretched to 8 runs from -2 to
  // 6. A sprite that is none has returned already, as its canvas would divide by zero.
  const Vec2 min = canvas.min / canvas.Size() * size;
  return {min, min + size};
}

Rect SpriteRenderer::Bounds() const {
  // The other modes also depend on `size`, which `_measured` does not record, so they are measured
  // on every call.
  if (drawMode != SpriteDrawMode::Simple) return Renderer::Bounds();
  const std::uint32_t poseVersion = object.GetNode().PoseVersion();
  if (poseVersion != _measured.poseVersion || sprite != _measured.sprite || flipX != _measured.flipX ||
      flipY != _measured.flipY) {
    // The sprite is copied only when it changed, since a copy counts its users under a lock.
    if (sprite != _measured.sprite) _measured.sprite = sprite;
    _measured.poseVersion = poseVersion;
    _measured.flipX = flipX;
    _measured.flipY = flipY;
    _measured.bounds = Renderer::Bounds();
  }
  return _measured.bounds;
}

Rect SpriteRenderer::LocalBounds() const {
  return flipX || flipY ? Flip().Apply(UnflippedBounds()) : UnflippedBounds();
}

// Mirrors about the pivot: a box from -1 to 3 becomes -3 to 1.
Affine SpriteRenderer::Flip() const { return {.x = {flipX ? -1 : 1, 0}, .y = {0, flipY ? -1 : 1}}; }

void SpriteRenderer::Draw(Batch& batch) {
  if (!sprite) return;
  if (flipX || flipY) batch.transform = batch.transform * Flip();
  // Bands take precedence over the draw mode, and the sprite then only lends its bounds.
  if (!material.GetShader().bands.empty()) return DrawGradient(batch, UnflippedBounds(), material);
  switch (drawMode) {
    case SpriteDrawMode::Simple: return batch.DrawSprite(sprite, Color::White());
    case SpriteDrawMode::Sliced: return batch.DrawSliced(sprite, UnflippedBounds(), 1, Color::White());
    case SpriteDrawMode::Tiled: return DrawTiles(batch, UnflippedBounds(), sprite);
  }
}

}  // namespace engine
