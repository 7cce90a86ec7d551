/*
 * Turns clicks on sample buttons into calls on the Colvane that SampleControl found. SelectTool
 * maps each mode to one call; a brush click passes it the pixels that OnFirstFrame read, and a
 * colour click sets the painter's colour. Both kinds then walk their parent's children, so the
 * buttons of a group must share a parent.
 */
#include "paint/sample_controls.h"

#include "engine/render/sprite_renderer.h"

namespace paint {
namespace {

constexpr int kWipeRadius = 20;
constexpr float kChosenAngle = 30;
constexpr float kChosenY = -0.8f;

}  // namespace

void SelectTool(Colvane& colvane, DrawMode mode, Texture brush, Colvane::SharedPixels pixels) {
  switch (mode) {
    case DrawMode::Pencil: return colvane.UsePencil(Colvane::kDefaultBrushSize);
    case DrawMode::Brush: return colvane.UseBrush(brush);
    case DrawMode::Spray: return colvane.UseSpray(brush);
    case DrawMode::Scatter: return colvane.UseScatter(brush);
    case DrawMode::ScatterPro: return;  // It has no usual settings.
    case DrawMode::Rail: return colvane.UseRail(pixels, kWipeRadius);
    case DrawMode::Sand: return colvane.UseSand(pixels, kWipeRadius);
    case DrawMode::Pattern: return colvane.UsePattern(pixels, kWipeRadius);
    case DrawMode::Paster: return colvane.UsePaster(brush, true);
    case DrawMode::Rainbow: return colvane.UseRainbow(brush);
  }
}

void CVBrush::OnFirstFrame() {
  SampleControl::OnFirstFrame();
  // Only a mode that already wipes at this moment gets its pixels; SelectTool passes them on for
  // Rail, Sand and Pattern.
  if (IsWipe(_DrawMode)) m_Pixels = m_Colvane->PreReadTex(_Brush);
}

void CVBrush::OnPointerClick(const PointerEvent&) {
  object.SetAngle(kChosenAngle);
  // Buttons are told apart by mode alone, so a turned one with the same mode keeps its angle.
  for (const auto& tool : object.Parent().GetAllInChildren<CVBrush>()) tool->Reset(_DrawMode);
  SelectTool(*m_Colvane, _DrawMode, _Brush, m_Pixels);
}

void CVBrush::Reset(DrawMode chosen) {
  if (chosen != _DrawMode) object.SetAngle(0);
}

void CVColor::OnPointerClick(const PointerEvent&) {
  m_Colvane->SetColor(Color32::From(OwnColor()));
  StandAt(kChosenY);
  for (const auto& swatch : object.Parent().GetAllInChildren<CVColor>()) swatch->Reset(OwnColor());
}

void CVColor::Reset(Color chosen) {
  if (chosen != OwnColor()) StandAt(0);
}

Color CVColor::OwnColor() const { return object.Get<SpriteRenderer>()->color; }

void CVColor::StandAt(float y) { object.SetLocalPosition(Vec3(object.LocalPosition().x, y, 0)); }

}  // namespace paint
