#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/work_time.h"
#include "engine/render/affine.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

class Atlas;
struct Column;
struct DrawList;

// Collects a frame's triangles in the order in which renderers draw. Places are in the space of `transform`.
// Where a sprite is none, the shape is filled with the plain colour.
class Batch {
 public:
  // What is done to every colour: it is multiplied by `factor`, then `lift` is added.
  struct Shading {
    Color factor;
    Vec3 lift{0, 0, 0};
    bool additive = false;
  };

  Batch(Atlas& atlas, DrawList& list);
  // One that adds no shapes but loads the pictures that they would show, for a later frame, until the calling
  // thread's work time reaches `deadline`.
  static Batch Foreseeing(Atlas& atlas, DrawList& scratch, Milliseconds deadline);
  // Whether a foreseeing batch left pictures out for want of time.
  bool RanOutOfTime() const { return _ranOutOfTime; }

  // At its own size, its pivot on the origin.
  void DrawSprite(const Sprite& sprite, Color color);
  // Its whole canvas stretched over `rect`.
  void DrawSprite(const Sprite& sprite, Rect rect, Color color);
  // The same, but the drawing's data-border keeps its thickness: `scale` units of `rect` for one of the sprite.
  void DrawSliced(const Sprite& sprite, Rect rect, float scale, Color color);
  // The part of the sprite inside `source`, measured from its pivot, stretched over `rect`.
  void DrawPiece(const Sprite& sprite, Rect source, Rect rect, Color color);
  // The part `uv` (0 to 1) of a texture.
  void DrawQuad(const Texture& texture, Rect rect, Rect uv, Color color);
  // One that fills the picture costs no pixels.
  void DrawRect(Rect rect, Color color);
  // A plain colour that changes from its foot to its top.
  void DrawBand(Rect rect, Color bottom, Color top);
  // The mesh's `uvs` span the sprite's painted bounds.
  void DrawMesh(const Mesh& mesh, const Sprite& sprite = {});

  // Until the matching PopClip, nothing shows outside the upright box round `rect`. Clips nest; each costs two draw
  // calls.
  void PushClip(Rect rect);
  void PopClip();

  // A promise to paint `rect` over with opaque colour. Where that takes in the foot of the picture from side to side,
  // what was drawn before is left out.
  void WillCover(Rect rect);

  // The length of a pixel in the space of `transform`.
  float PixelSize() const;

  // From the space of the places to the world, or to the screen in an overlay.
  Affine transform;
  // From there to the pixels of the picture.
  Affine projection;
  Shading shading;

 private:
  // Where the texels of a shape lie in the atlas.
  struct Source {
    Vec2 origin;
    Vec2 size;
    uint32_t lift;
  };

  static AtlasImage* ImageOf(const SpriteData& sprite);
  // The same, or its half when that has about a texel for each pixel of `painted`.
  AtlasImage* ImageToShow(const SpriteData& sprite, Rect painted) const;
  // Notes that the shape which is added next is opaque in `rect`.
  void AddCover(Rect rect);
  // Worth the look whether something hides it.
  bool IsLarge(Rect pixels) const;
  // How far up from its foot `rect` hides the picture from side to side, in pixels.
  float CoveredRows(Rect rect) const;
  // Prepares for a shape inside the box `pixels` that shows `uv` of `image` (null for white). None when it is
  // clipped away.
  std::optional<Source> Begin(AtlasImage* image, Rect pixels, Rect uv);
  void AddColumns(AtlasImage* image, std::span<const Column> columns, Rect rect, Rect uv, Color color);
  uint32_t PackColor(Color color) const;

  Atlas& _atlas;
  DrawList& _list;
  std::vector<Rect> _clips;
  bool _foreseeing = false;
  bool _ranOutOfTime = false;
  Milliseconds _deadline{0};
};

}  // namespace engine
