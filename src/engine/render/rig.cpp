/*
 * Turns pictures into objects with sprite renderers, from a single sprite up to a whole drawing
 * with an object for each part. AddParts first places the parts side by side under the root, then
 * joins them into the tree that the drawing describes. Positions come from the pivots, so a
 * finished rig looks as it was drawn.
 */
#include "engine/render/rig.h"

#include <map>

#include "engine/render/art_library.h"

namespace engine {
namespace {

Object AddNamedAfter(Object parent, std::string_view picture, Vec2 position) {
  // "boats/red#mast" gives "mast" and "boats/red" gives "red". With neither mark, npos + 1 wraps
  // to 0 and the whole string is the name.
  std::string name(picture.substr(picture.find_last_of("/#") + 1));
  return parent ? parent.AddChild(std::move(name), position) : Object::Create(std::move(name), position);
}

}  // namespace

Handle<SpriteRenderer> AddSpriteRenderer(Object object, std::string_view picture, int order) {
  const Handle<SpriteRenderer> renderer = object.Add<SpriteRenderer>();
  renderer->sprite = Sprite::Find(picture);
  renderer->sortingOrder = order;
  return renderer;
}

Object AddSprite(Object parent, std::string_view picture, Vec2 position, int order) {
  return AddSpriteRenderer(AddNamedAfter(parent, picture, position), picture, order)->object;
}

Object AddPart(Object parent, std::string_view part, int order) {
  // ArtPoint measures the anchor from the part's pivot, so its negative is the pivot measured from
  // the anchor: a pivot at (3, 2) and an anchor at (1, 0) give (2, 2). The test keeps a missing
  // part to the one error that AddSprite causes.
  return AddSprite(parent, part, Sprite::Exists(part) ? -ArtPoint(part, "anchor") : Vec2(0), order);
}

Object MakeRig(Object parent, std::string_view drawing, int order) {
  const Object root = AddNamedAfter(parent, drawing, {0, 0});
  root.Add<SortingGroup>()->sortingOrder = order;
  AddParts(root, drawing);
  return root;
}

void AddParts(Object root, std::string_view drawing, int firstOrder) {
  if (!Sprite::Find(drawing)) return;
  // Layer 0 holds the anchor and the points that all parts share; it gets no object of its own.
  const auto layers = std::span(FindDrawing(drawing)->picture.layers).subspan(1);
  std::map<std::string, Object> parts;
  std::map<std::string, Vec2> pivots;
  for (const art::Layer& layer : layers) {
    const Object part = parts[layer.id] = AddPart(root, std::string(drawing) + "#" + layer.id, firstOrder++);
    // Taken while the part is still a direct child of `root`, so that all pivots are in one space.
    pivots[layer.id] = part.LocalPosition();
    part.SetActive(!layer.hidden);
  }
  // A part may be drawn before its parent, so the tree is joined only now.
  for (const art::Layer& layer : layers) {
    if (layer.parent.empty()) continue;
    parts[layer.id].SetParentKeepingLocal(parts[layer.parent]);
    // A pivot at (5, 4) below a parent's at (3, 1) becomes (2, 3). The map is used because the
    // parent's own local position may already have changed in this loop.
    parts[layer.id].SetLocalPosition(pivots[layer.id] - pivots[layer.parent]);
  }
}

Vec2 ArtPoint(std::string_view drawing, std::string_view name) { return Sprite::Find(drawing).Point(name); }

Object AddGradient(Object parent, Material material, Vec2 size, int order) {
  const Handle<SpriteRenderer> renderer = AddNamedAfter(parent, "Gradient", {0, 0}).Add<SpriteRenderer>();
  renderer->sprite = Sprite::Square();
  // In this mode the bounds follow `size`; Simple would keep the square at one unit.
  renderer->drawMode = SpriteDrawMode::Sliced;
  renderer->size = size;
  renderer->material = std::move(material);
  renderer->sortingOrder = order;
  return renderer->object;
}

}  // namespace engine
