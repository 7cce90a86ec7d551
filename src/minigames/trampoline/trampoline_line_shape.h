#pragma once

#include "common/prelude.h"
#include "engine/render/line_renderer.h"

namespace boats {

// Draws two creases across the cloth, which swell as it is stretched.
class TrampolineLineShape : public Component {
 public:
  void UpdatePointPosition();
  void ChangeShape();
  void Reset();

  void OnCreate() override;
  void OnFrame() override;

  // All four are children of this object.
  Object _trampolinePoint;  // Moves with the cloth.
  Object _hoverPoint;
  Object _middlePoint80;
  Object _middlePoint20;
  Handle<LineRenderer> _lineRenderer80;
  Handle<LineRenderer> _lineRenderer20;
  float _halfSpan = 1;  // From the middle of the cloth to where the creases end.
  float _lineRenderer20Offset = 0.35f;
  float _lineRenderer80Offset = 0.8f;
  float _hoverPointOffset = 0.5f;
  float _keyValueFactor20 = 0.5f;
  float _keyValueFactor80 = 0.2f;

 private:
  void ShapeBand(LineRenderer& band, Object middle, float endWidth, float middleWidth) const;

  Vec2 _hoverPointStartPosition{0};
  Vec2 _trampolineStartPosition{0};
  Vec2 _middlePoint80StartPosition{0};
  Vec2 _middlePoint20StartPosition{0};
};

}  // namespace boats
