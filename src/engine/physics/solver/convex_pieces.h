#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Cuts a simple outline of either winding into convex, counter-clockwise pieces of at most eight corners. Repeated and
// collinear points and slivers, which the solver refuses, are left out; an outline without area gives no pieces.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline);

}  // namespace engine
