#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// A smooth-edged band through its points. Widths are world units, whatever the object's scale.
class LineRenderer : public Renderer {
 public:
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color both) { startColor = endColor = both; }

  Rect Bounds() const override;
  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;

  std::vector<Vec2> points;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Curve widthCurve;  // Multiplies the width, from 0 at the start to 1 at the end; an empty one is 1.
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  // Repeats along the line in its own proportions, its painted height as wide as the line. Without one the line is
  // plain, with round ends.
  Sprite sprite;
};

}  // namespace engine
