#pragma once

#include "common/prelude.h"
#include "engine/render/line_renderer.h"

namespace boats {

// Colours that code draws in, to match the drawings.
inline constexpr Color kInkColor = Color::Hex(0x33407F);
inline constexpr Color kRopeColor = Color::Hex(0xFFF0C2);
inline constexpr Color kSandColor = Color::Hex(0xF0C67E);

// A camera at the origin that shows at least `leastView` of the world.
Object AddStillCamera(Vec2 leastView, Color background);

// A rig that stays bright at night. A negative scale mirrors it.
Object AddActor(Object parent, std::string_view drawing, int order, Vec2 position = {}, float scale = 1);
// A new child, or a root without a parent, that is a rectangle of one colour.
void AddPlainBox(Object parent, Vec2 center, Vec2 size, Color color, int order);
// Gives the object a plain line without points.
Handle<LineRenderer> AddLine(Object object, float width, Color color, int order);

}  // namespace boats
