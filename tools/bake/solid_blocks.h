#pragma once

#include <vector>

#include "engine/render/art/art_file.h"

namespace bake {

// A few large rectangles, which may overlap, in which nothing shows through the bitmap however it is filtered.
std::vector<engine::art::Block> SolidBlocks(const engine::Bitmap& bitmap);

}  // namespace bake
