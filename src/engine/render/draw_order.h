#pragma once

#include <span>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/renderer.h"

namespace engine {

// A renderer, and the colours that it gets from itself, its material, the Tints above it and the night.
struct DrawStep {
  Renderer* renderer = nullptr;
  Batch::Shading shading;
};

// Back to front, overlays last. Renderers that are gone or disabled are left out.
std::vector<DrawStep> InDrawingOrder(std::span<const Handle<Renderer>> renderers);

}  // namespace engine
