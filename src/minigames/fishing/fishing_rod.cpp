/*
 * Holds the rod at the hero's hand late in each frame, and shapes the pole, reel and line by how
 * far the hook hangs below its rest.
 */
#include "minigames/fishing/fishing_rod.h"

#include "engine/render/line_renderer.h"
#include "minigames/fishing/fishing_area_controller.h"
#include "minigames/fishing/fishing_hero.h"

namespace boats {
namespace {

// Degrees for each unit that the hook hangs below its rest.
constexpr float kDip = -3;
// Degrees for the same unit: a hook 2 units below its rest turns the reel by -480 and the pole by
// -6.
constexpr float kReelTurn = -240;

}  // namespace

void FishingRod::Initialize() {
  _rodPosition = FishingAreaController::instance->fishingHero->fishingRodPosition->rodPosition;
  object.SetLocalEuler(Vec3(0));
  // Places the rod at once instead of at the frame's end, since the hook's boundary is set from
  // its tip right after.
  OnLateFrame();
}

void FishingRod::OnLateFrame() {
  if (_rodPosition) object.SetPosition(_rodPosition.Position2D());
}

float FishingLine::Drop() const { return object.Position().y - _hookEye.Position().y; }

// Taken as the zero of the run-out, so the hook must be at rest when this is created.
void FishingLine::OnCreate() { _restDrop = Drop(); }

void FishingLine::OnLateFrame() {
  const float runOut = Drop() - _restDrop;
  _pole.SetLocalAngle(kDip * runOut);
  _reel.SetLocalAngle(kReelTurn * runOut);
  _line->points = {_tip.Position2D(), _hookEye.Position2D()};
}

}  // namespace boats
