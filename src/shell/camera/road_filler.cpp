#include "shell/camera/road_filler.h"

#include <algorithm>

#include "shell/camera/link_position.h"

namespace boats {
namespace {

constexpr float kMargin = 1.5f;
constexpr float kStepPast = 0.01f;  // Rounding would leave the cursor just short of the end.

// Sorted by the left ends, since one may lead into the next.
void Insert(std::vector<Vec2>& taken, Vec2 ends) {
  const Vec2 widened = ends + Vec2(-kMargin, kMargin);
  taken.insert(std::ranges::upper_bound(taken, widened.x, {}, &Vec2::x), widened);
}

}  // namespace

bool StretchesOverlap(Vec2 a, Vec2 b) { return a.x < b.y && b.x < a.y; }

Vec2 RoadClearing::Reach() const { return (middle + width / 2 * Vec2(-1, 1)) * std::abs(object.WorldScale().x); }

bool RoadFiller::CheckIntervals() const {
  const float meanStep = (_intervalMinMax.x + _intervalMinMax.y) / 2;
  if (!RoadRemains() || (_distance > 0 ? meanStep > 0 : meanStep < 0)) return true;
  Log::Error("The intervals of {} do not lead to its end", object.Name());
  return false;
}

void RoadFiller::Advance() {
  _elapsed += Random::Range(_intervalMinMax.x, _intervalMinMax.y);
  if (Avoids()) SkipClearing();
}

void RoadFiller::NoteClearings() {
  if (_clearings) return;
  _clearings.emplace();
  // Culling may have switched them off.
  for (const auto& clearing : FindComponents<RoadClearing>(Include::Inactive)) {
    const bool atSurface = !clearing->underwaterOnly;
    const bool underWater = !clearing->surfaceOnly;
    const bool avoided = (underWater && _avoidsClearings) || (clearing->surfaceOnly && _avoidsSurfaceOnly) ||
                         (atSurface && _avoidsSurface);
    if (avoided) Insert(*_clearings, clearing->Ends());
  }
}

void RoadFiller::SkipClearing() {
  for (const Vec2& ends : Clearings()) {
    if (ends.x < CursorX() && CursorX() < ends.y) _elapsed += ends.y - CursorX();
  }
}

bool RoadFiller::MakeRoom(Vec2 reach) {
  const float start = _elapsed;
  while (RoadRemains()) {
    const Vec2 wanted = CursorX() + reach;
    const auto blocking =
        std::ranges::find_if(Clearings(), [&](const Vec2& ends) { return StretchesOverlap(ends, wanted); });
    if (blocking == Clearings().end()) return true;
    _elapsed += blocking->y - wanted.x + kStepPast;
  }
  _elapsed = start;  // The rest of the road is for the others.
  return false;
}

void RoadFiller::PlaceAtCursor(const Template& prefab, float yOffset) {
  if (Avoids()) NoteClearings();  // Before the new one's is there.
  Object placed;
  {
    const BuildScope wakeInPlace;
    placed = Instantiate(prefab, object);
    const auto clearing = placed.Get<RoadClearing>();
    if (Avoids() && _distance > 0) {
      if (!MakeRoom(clearing ? clearing->Reach() : Vec2(0))) {
        placed.DestroyNow();
        return;
      }
    }
    SetPositionXY(placed, CursorX(), placed.Position().y + yOffset);
    // A later thing's stretch may reach back over this one.
    if (Avoids()) Insert(*_clearings, clearing ? clearing->Ends() : Vec2(CursorX()));
  }
  _placedTemplate = prefab;
  Handle(placed);
  if (const auto link = placed.Get<LinkPosition>(); link && _setLPTarget) link->target = _setLPTarget;
}

}  // namespace boats
