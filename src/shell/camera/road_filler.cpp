#include "shell/camera/road_filler.h"

#include "shell/camera/link_position.h"

namespace boats {

bool RoadFiller::CheckIntervals() const {
  const float meanStep = (_intervalMinMax.x + _intervalMinMax.y) / 2;
  if (!RoadRemains() || (_distance > 0 ? meanStep > 0 : meanStep < 0)) return true;
  Log::Error("The intervals of {} do not lead to its end", object.Name());
  return false;
}

void RoadFiller::Advance() { _elapsed += Random::Range(_intervalMinMax.x, _intervalMinMax.y); }

void RoadFiller::PlaceAtCursor(const Template& prefab, float yOffset) {
  Object placed;
  {
    const BuildScope wakeInPlace;
    placed = Instantiate(prefab, object);
    SetPositionXY(placed, CursorX(), placed.Position().y + yOffset);
  }
  _placedTemplate = prefab;
  Handle(placed);
  if (const auto link = placed.Get<LinkPosition>(); link && _setLPTarget) link->target = _setLPTarget;
}

}  // namespace boats
