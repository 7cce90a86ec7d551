/*
 * Images hand their rectangle and tint to the batch as a plain, sliced or stretched quad, and raw
 * images cut theirs into one quad for each visible repeat. The Add functions build the child
 * object, its rectangle and its image together.
 */
#include "engine/ui/image.h"

#include "engine/render/batch.h"

namespace engine {

void Image::Draw(Batch& batch, Rect rect, Color tint) const {
  if (!sprite) {
    batch.DrawRect(rect, tint);
  } else if (sliced) {
    batch.DrawSliced(sprite, rect, Sprite::kPixelsPerUnit, tint);
  } else {
    batch.DrawSprite(sprite, rect, tint);
  }
}

void RawImage::Draw(Batch& batch, Rect rect, Color tint) const {
  if (!texture) return batch.DrawRect(rect, tint);
  // Textures share pages and cannot wrap, so each repeat is a quad of its own.
  const Rect shown{offset, offset + repeats};
  // Maps a place counted in repeats to the rectangle, with `offset` landing on its lower left
  // corner.
  const auto place = [&](Vec2 uv) { return rect.min + rect.Size() * (uv - offset) / repeats; };
  // Cells start at whole numbers, also below zero. From offset 0.5 with 1 repeat, cell 0 shows its
  // half from 0.5 to 1 and cell 1 its half from 0 to 0.5.
  for (float y = std::floor(shown.min.y); y < shown.max.y; ++y) {
    for (float x = std::floor(shown.min.x); x < shown.max.x; ++x) {
      const Vec2 corner(x, y);
      const Rect piece = shown.Intersection({corner, corner + 1.f});
      batch.DrawQuad(texture, {place(piece.min), place(piece.max)}, {piece.min - corner, piece.max - corner}, tint);
    }
  }
}

Handle<Image> AddImage(Object parent, std::string_view picture, Vec2 position, float scale) {
  const Sprite sprite = Sprite::Find(picture);
  const Rect canvas = sprite.Canvas();
  // With neither separator, find_last_of gives npos, which wraps to 0 here, so the whole name is
  // kept.
  const std::string name(picture.substr(picture.find_last_of("/#") + 1));
  const auto rect = AddRect(parent, name, canvas.Size() * Sprite::kPixelsPerUnit * scale, position);
  // A canvas from (-1, -1) to (3, 1) gives the pivot (0.25, 0.5). Both anchors coincide, so
  // changing the pivot after placement leaves the object's position valid.
  if (sprite) rect->pivot = -canvas.min / canvas.Size();
  const auto image = rect->object.Add<Image>();
  image->sprite = sprite;
  return image;
}

Handle<Image> AddFill(Object parent, std::string name, Color color) {
  const auto image = AddStretchedRect(parent, std::move(name))->object.Add<Image>();
  image->color = color;
  return image;
}

}  // namespace engine
