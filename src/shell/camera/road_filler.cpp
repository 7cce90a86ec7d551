#include "shell/camera/road_filler.h"

#include <algorithm>

#include "shell/camera/link_position.h"

namespace boats {

bool RoadFiller::CheckIntervals() const {
  const float meanStep = (_intervalMinMax.x + _intervalMinMax.y) / 2;
  if (!RoadRemains() || (_distance > 0 ? meanStep > 0 : meanStep < 0)) return true;
  Log::Error("The intervals of {} do not lead to its end", object.Name());
  return false;
}

void RoadFiller::Advance() {
  _elapsed += Random::Range(_intervalMinMax.x, _intervalMinMax.y);
  if (_avoidsClearings) SkipClearing();
}

void RoadFiller::SkipClearing() {
  constexpr float kMargin = 1.5f;
  if (!_clearings) {
    _clearings.emplace();
    // Culling may have switched them off.
    for (const auto& clearing : FindComponents<RoadClearing>(Include::Inactive)) {
      _clearings->push_back(clearing->object.Position().x + Vec2(-1, 1) * (clearing->width / 2 + kMargin));
    }
    std::ranges::sort(*_clearings, {}, [](const Vec2& ends) { return ends.x; });  // One may lead into the next.
  }
  for (const Vec2& ends : *_clearings) {
    if (ends.x < CursorX() && CursorX() < ends.y) _elapsed += ends.y - CursorX();
  }
}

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
