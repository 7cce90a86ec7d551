#pragma once

#include "engine/core/color.h"
#include "engine/text/text_layout.h"

namespace engine {

class Batch;

// Draws `text` as laid out. `alignment` is the place in `box` that the lines keep to: (0, 1) is the upper left.
void DrawText(Batch& batch, std::u32string_view text, const TextLayout& layout, Rect box, Vec2 alignment, Color color);

}  // namespace engine
