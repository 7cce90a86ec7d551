#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/water/water.h"

namespace engine {

// Draws a band of colours that hangs from a water's surface, with feathered edges, across the main camera's view.
class WaterRenderer : public Renderer {
 public:
  // A colour at a depth. Down to kWavyDepth it follows the waves; deeper ones lie level.
  struct Stop {
    float depth = 0;
    Color morning;  // Blended in by `morningAmount`.
    Color day;
    Color night;  // Blended in by Night::amount.
  };
  static constexpr float kWavyDepth = 1;

  WaterRenderer() { night = NightTint::None; }

  Handle<Water> water;
  std::vector<Stop> stops;  // From the top down.
  float morningAmount = 0;

  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;

 private:
  Color ColorOf(const Stop& stop) const;
  bool IsOpaque(const Batch& batch) const;
  // Gives the height of the lowest trough in its upper edge.
  float AddWavyPart(float from, int columns, size_t stopCount, float feather);

  Mesh _mesh;
};

}  // namespace engine
