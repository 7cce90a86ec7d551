#pragma once

#include "engine/render/gpu/draw_list.h"

namespace engine {

// Cuts out of the list's upright quads what its covers will hide. The picture stays the same.
void TrimHidden(DrawList& list);

}  // namespace engine
