/*
 * Hands the tool's mode, tip, colour, particles and sound to the painter when the brush is taken
 * up, and notes it as lastBrush so that PaintDepartment and Sponge can take it up again.
 */
#include "garage/brush.h"

#include "garage/color_pick_element.h"
#include "paint/sample_controls.h"
#include "persistence/user_preferences.h"

namespace boats {
namespace {

// The two scattering tools each paint one mode plainer than they are named.
DrawMode PaintingModeOf(DrawMode tool) {
  if (tool == DrawMode::Scatter) return DrawMode::Spray;
  return tool == DrawMode::ScatterPro ? DrawMode::Scatter : tool;
}

}  // namespace

void Brush::OnFirstFrame() {
  if (paint::IsWipe(drawMode)) _pixels = _colvane->PreReadTex(brush);
}

void Brush::UseBrush(bool) {
  if (!_colvane) return;
  UserPreferences::Instance()->SetUseLastBrush(paintToolName);
  // TakeInHand resets this tool as well, which sends the selection back to its place on the wall,
  // so MoveSelection must follow.
  TakeInHand();
  MoveSelection(_onRotationPosNotBrushTool);

  paint::SelectTool(*_colvane, PaintingModeOf(drawMode), brush, _pixels);
  _colvane->SetColor(Color32::From(ColorPickElement::PickedColor));
  if (_particlesPrefab) _colvane->SetParticle(_particlesPrefab);
  if (audioClip) _colvane->SetAudio(audioClip);
  PaintDepartment::instance->lastBrush = this;
}

void Brush::Reset() {
  PaintTool::Reset();
  MoveSelection(_initialPosNotBrushTool);
}

void Brush::MoveSelection(Vec2 place) {
  // Counts on Pencil and Brush coming first in DrawMode.
  if (drawMode > DrawMode::Brush) selection->object.SetLocalPosition(Vec3(place, 0));
}

}  // namespace boats
