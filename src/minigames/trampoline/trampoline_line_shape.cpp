/*
 * Places the middles of two creases between a hover point and the moving cloth point, then draws
 * each as a curved band. OnFrame moves the points before it shapes the bands, since the shapes are
 * read from them. The bend comes from ClothShift, the same function that bends the picture, so the
 * creases follow it.
 */
#include "minigames/trampoline/trampoline_line_shape.h"

#include "minigames/trampoline/trampoline_cloth.h"

namespace boats {
namespace {

constexpr float kFullStretch = 1.2f;
constexpr float kThickEnds = 0.05f;
constexpr float kThinEnds = 0.02f;
constexpr int kBandPoints = 17;

}  // namespace

// The start positions are local, so they hold whether the island is near or far.
void TrampolineLineShape::OnCreate() {
  _hoverPointStartPosition = _hoverPoint.LocalPosition();
  _trampolineStartPosition = _trampolinePoint.LocalPosition();
  _middlePoint80StartPosition = _middlePoint80.LocalPosition();
  _middlePoint20StartPosition = _middlePoint20.LocalPosition();
}

void TrampolineLineShape::OnFrame() {
  UpdatePointPosition();
  ChangeShape();
}

void TrampolineLineShape::UpdatePointPosition() {
  const Vec2 cloth = _trampolinePoint.LocalPosition();
  // With the default offsets and both points starting at 0, a cloth at -1 puts the hover point at
  // -0.5, the 80 point at -0.9 and the 20 point at -0.675.
  const Vec2 hover = Lerp(_hoverPointStartPosition, cloth, _hoverPointOffset);
  _hoverPoint.SetLocalPosition(hover);
  _middlePoint80.SetLocalPosition(Lerp(hover, cloth, _lineRenderer80Offset));
  _middlePoint20.SetLocalPosition(Lerp(hover, cloth, _lineRenderer20Offset));
}

void TrampolineLineShape::ChangeShape() {
  const float stretch = Distance(_hoverPoint.Position2D(), _trampolinePoint.Position2D());
  // The stretch stops counting at 1.2, so the default widths reach at most 0.24 and 0.12.
  const float width = _keyValueFactor80 * std::min(stretch, kFullStretch);
  ShapeBand(*_lineRenderer80, _middlePoint80, kThickEnds, width);
  ShapeBand(*_lineRenderer20, _middlePoint20, kThinEnds, width * _keyValueFactor20);
}

void TrampolineLineShape::Reset() {
  _hoverPoint.SetLocalPosition(_hoverPointStartPosition);
  _trampolinePoint.SetLocalPosition(_trampolineStartPosition);
  _middlePoint80.SetLocalPosition(_middlePoint80StartPosition);
  _middlePoint20.SetLocalPosition(_middlePoint20StartPosition);
  // Zero widths make the creases vanish, and the points are put back first because ShapeBand reads
  // the middles.
  ShapeBand(*_lineRenderer80, _middlePoint80, 0, 0);
  ShapeBand(*_lineRenderer20, _middlePoint20, 0, 0);
}

void TrampolineLineShape::ShapeBand(LineRenderer& band, Object middle, float endWidth, float middleWidth) const {
  band.widthCurve = {{0, endWidth}, {0.5f, middleWidth}, {1, endWidth}};
  // Measured from the cloth's starting place, so a middle that rests elsewhere bends its band even
  // when the cloth is still.
  const Vec2 dip = Vec2(middle.LocalPosition()) - _trampolineStartPosition;
  band.points.clear();
  for (int i = 0; i < kBandPoints; ++i) {
    const float across = Lerp(-1.f, 1.f, i / (kBandPoints - 1.f));
    // The ends at -1 and 1 get no shift and stay fixed at the half span.
    band.points.push_back(_trampolineStartPosition + Vec2(across * _halfSpan, 0) + ClothShift(dip, across));
  }
}

}  // namespace boats
