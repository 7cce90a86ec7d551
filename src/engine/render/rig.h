#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

// What recipes build pictures with. A parent may be none; new objects are named after the part or else the file.
namespace engine {

// A new child that shows "folder/name" or "folder/name#part" with its pivot at the local `position`.
Object AddSprite(Object parent, std::string_view picture, Vec2 position = {0, 0}, int order = 0);
// Gives the object itself a renderer.
Handle<SpriteRenderer> AddSpriteRenderer(Object object, std::string_view picture, int order = 0);
// A new child that shows one part where it was drawn, `parent` standing for the drawing's anchor.
Object AddPart(Object parent, std::string_view part, int order = 0);

// A new child at the drawing's anchor, with a SortingGroup of that order and the parts of `AddParts`.
Object MakeRig(Object parent, std::string_view drawing, int order = 0);
// An object for each part, named by its id, standing on its pivot below its data-parent or else below `root`.
// Alternates are inactive. Sorting orders count up from `firstOrder` in drawing order.
void AddParts(Object root, std::string_view drawing, int firstOrder = 0);

// The drawing's data-NAME point, measured from its anchor.
Vec2 ArtPoint(std::string_view drawing, std::string_view name);

// A new child with a plain rectangle of that size, centred on it, painted by a gradient material.
Object AddGradient(Object parent, Material material, Vec2 size, int order);

}  // namespace engine
