#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite's whole canvas stretched over the rectangle, or the plain colour when there is no sprite.
class Image : public Graphic {
 public:
  Sprite sprite;
  bool sliced = false;  // The drawing's data-border keeps its thickness.

  void Draw(Batch& batch, Rect rect, Color tint) const override;
};

// A texture stretched over the rectangle, or the plain colour when there is none.
class RawImage : public Graphic {
 public:
  Texture texture;
  Vec2 offset{0};   // In repeats of the texture.
  Vec2 repeats{1};  // How often it fits across and up.

  void Draw(Batch& batch, Rect rect, Color tint) const override;
};

// A new child that shows "folder/name" or "folder/name#part" at the size at which it was drawn, times `scale`, with its
// pivot at `position` from the parent's centre. It is named after the part or else the file.
Handle<Image> AddImage(Object parent, std::string_view picture, Vec2 position = {0, 0}, float scale = 1);
// A new child that fills its parent with a colour.
Handle<Image> AddFill(Object parent, std::string name, Color color);

}  // namespace engine
