/*
 * Turns the boat's passage through trigger zones into sky changes. One kind of zone tints while
 * the boat is inside and goes back to the defaults on exit; the other picks a time of day from the
 * side of entry and applies it only if the boat leaves on the opposite side.
 */
#include "ride/sky/sky_zones.h"

#include "ride/sky/sky_fade.h"

namespace boats {

void ChangeSkyFade::OnBoatEnter(Handle<BoatDrag>) {
  _entered = true;
  SkyFade::instance->Change(_transition, _colors, false);
  DayNightController::instance->ChangeFarIslandColor(_colors.farIsland);
}

void ChangeSkyFade::OnBoatStay(Handle<BoatDrag> boat) {
  if (!_entered) OnBoatEnter(boat);
}

void ChangeSkyFade::OnBoatExit(Handle<BoatDrag>) {
  const auto controller = DayNightController::instance;
  SkyFade::instance->Change(_transition);
  controller->ChangeFarIslandColor(controller->GetCurrentFarIslandColor());
  _entered = false;
}

DayConditions SkyFadeBoatDetection::ConditionAt(float x) {
  Handle<SkyFadeBoatDetection> last;
  // Picks the nearest zone at or to the left of x, whatever order the search returns. With zones
  // at 10 and 50, an x of 30 takes the one at 10, and an x of 5 falls back to Morning.
  for (const auto& zone : FindComponents<SkyFadeBoatDetection>()) {
    const float zoneX = zone->object.Position().x;
    if (zoneX <= x && (!last || zoneX > last->object.Position().x)) last = zone;
  }
  return last ? last->leftEnterCondition : DayConditions::Morning;
}

void SkyFadeBoatDetection::OnBoatEnter(Handle<BoatDrag> boat) {
  isBoatMovingToRight = IsOnTheLeft(boat);
  selectedCondition = isBoatMovingToRight ? leftEnterCondition : rightEnterCondition;
}

void SkyFadeBoatDetection::OnBoatExit(Handle<BoatDrag> boat) {
  if (IsOnTheLeft(boat) != isBoatMovingToRight) DayNightController::instance->ApplyDayCondition(selectedCondition);
}

}  // namespace boats
