/*
 * Switches the sky between morning, day and night. ApplyDayCondition records the condition, lets
 * one of the ChangeTo methods start or stop the sky's visitors, begins the fades of sky, far
 * islands and light, and raises an event last. When the boat data marks a return, ResumeAt takes
 * the same path with no fade.
 */
#include "ride/sky/day_night_controller.h"

#include "common/ndebug.h"
#include "ride/boat_data.h"
#include "ride/sky/color_fade.h"
#include "ride/sky/constellations.h"
#include "ride/sky/daylight.h"
#include "ride/sky/night_visitors.h"
#include "ride/sky/pooling_clouds.h"
#include "ride/sky/pooling_stars.h"
#include "ride/sky/sky_fade.h"
#include "ride/sky/sky_zones.h"

namespace boats {
namespace {

constexpr float kCameraArrival = 0.1f;  // The moon rises where the camera is, so that has to be with the boat first.

}  // namespace

void DayNightController::OnCreate() {
  if (!instance) instance = this;
}

void DayNightController::OnFirstFrame() {
  const auto data = BoatData::instance;
  // The position is copied now, so a change to the data during the delay doesn't alter it.
  if (data && data->fromMiniGame) Timeout(this, kCameraArrival, [this, x = data->onScenePositionX] { ResumeAt(x); });
}

// A boat that comes back from the garage is set down beyond the zones that it had crossed.
void DayNightController::ResumeAt(float x) {
  // The changes read their duration from the member during the call below, so zero removes the
  // blend. Restoring it lets the next change fade as usual.
  const float transitionTime = std::exchange(_transitionTime, 0);
  ApplyDayCondition(SkyFadeBoatDetection::ConditionAt(x));
  _transitionTime = transitionTime;
}

void DayNightController::ApplyDayCondition(DayConditions dayCondition) {
  // The condition starts as Morning, so applying Morning first does nothing and raises no event.
  if (dayCondition == currentCondition) return;
  // Has to come before CurrentColors, which picks the palette by it.
  currentCondition = dayCondition;
  const bool isNight = dayCondition == DayConditions::Night;
  const bool isMorning = dayCondition == DayConditions::Morning;
  if (isNight) {
    ChangeToNight();
  } else if (isMorning) {
    ChangeToMorning();
  } else {
    ChangeToDay();
  }
  ChangeSkyColor(CurrentColors());
  _daylight->FadeTo({.morning = isMorning ? 1.f : 0.f, .night = isNight ? 1.f : 0.f}, _transitionTime);
  (isNight ? onNightfall : onDaylight).Raise();
}

void DayNightController::ChangeToNight() {
  NDebug::Log("**** DayNightController ChangeToNight ****");
  _stars->object.SetActive(true);
  _stars->ActivateStars();
  _clouds->Active(false, true);
  _fireFlies->object.SetActive(true);
  _fireFlies->ActivateFireFlies();
  _constellations->TurnOn();
  _moon->object.SetActive(true);
  _moon->ActivateMoon();
}

void DayNightController::ChangeToDay() {
  NDebug::Log("**** DayNightController ChangeToDay ****");
  _clouds->Active(true, true);
  _clouds->object.SetActive(true);
  EndNight();
}

void DayNightController::ChangeToMorning() {
  NDebug::Log("**** DayNightController ChangeToMorning ****");
  _clouds->Active(false, false);
  EndNight();
}

// Runs on changes between morning and day too, so the night's visitors may be told to stop when
// they are not out.
void DayNightController::EndNight() {
  _stars->DeactivateStars();
  _fireFlies->object.SetActive(false);
  _fireFlies->DeactivateFireFlies();
  _constellations->TurnOff();
  _moon->DeactivateMoon();
}

void DayNightController::ChangeSkyColor(const SkyColorGradientPalete& colors) {
  SkyFade::instance->Change(_transitionTime, colors, true);
  ChangeFarIslandColor(colors.farIsland);
}

void DayNightController::ChangeFarIslandColor(Color color) {
  if (!_farIslandMaterial) return;
  // Two fades on one material would overwrite each other each frame. The new one sets out from the
  // colour that the old one had reached.
  StopRoutine(_farIslandFade);
  _farIslandFade = StartRoutine(FadeColor(_farIslandMaterial, color, _transitionTime));
}

const SkyColorGradientPalete& DayNightController::CurrentColors() const {
  if (currentCondition == DayConditions::Morning) return _morningSkyColors;
  return currentCondition == DayConditions::Night ? _nightSkyColors : _daySkyColors;
}

}  // namespace boats
