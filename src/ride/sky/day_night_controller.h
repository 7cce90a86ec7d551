/*
 * Holds the current time of day with the palettes and sky components that it drives, and offers
 * two events for others to follow. ApplyDayCondition makes the change and ignores a repeat of the
 * current condition. GetCurrentFarIslandColor gives the colour that belongs to the condition,
 * which during a fade is the target and not the blend on screen.
 */
#pragma once

#include "common/prelude.h"
#include "engine/render/material.h"
#include "ride/sky/sky_palette.h"

namespace boats {

class ConstellationControl;
class Daylight;
class PoolingClouds;
class PoolingFireFlies;
class PoolingMoon;
class PoolingStars;

// Keeps the road's time of day, and dresses the sky for it.
class DayNightController : public Component {
 public:
  enum class DayConditions { Morning, Day, Night };

  // OnCreate fills it only while it is empty, so a second controller doesn't replace the first.
  static inline Handle<DayNightController> instance;

  SkyColorGradientPalete _morningSkyColors;
  SkyColorGradientPalete _daySkyColors;
  SkyColorGradientPalete _nightSkyColors;
  float _transitionTime = 2;
  Material _farIslandMaterial;  // May be none.
  // The changes use the handles from here to `_moon` without a check, so they have to be set
  // before the first change.
  Handle<Daylight> _daylight;
  Handle<PoolingClouds> _clouds;
  Handle<PoolingStars> _stars;
  Handle<PoolingFireFlies> _fireFlies;
  Handle<ConstellationControl> _constellations;
  Handle<PoolingMoon> _moon;
  Event<> onNightfall;
  Event<> onDaylight;  // Morning or day has come.

  DayConditions CurrentCondition() const { return currentCondition; }
  void ApplyDayCondition(DayConditions dayCondition);
  void ChangeSkyColor(const SkyColorGradientPalete& colors);
  void ChangeFarIslandColor(Color color);
  Color GetCurrentFarIslandColor() const { return CurrentColors().farIsland; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override { _farIslandMaterial.SetColor(_morningSkyColors.farIsland); }
  void OnQuit() override { OnDestroy(); }

 private:
  const SkyColorGradientPalete& CurrentColors() const;
  void ChangeToNight();
  void ChangeToDay();
  void ChangeToMorning();
  void EndNight();
  void ResumeAt(float x);

  // No change runs for this starting value. It agrees with Daylight, which also starts in the
  // morning.
  DayConditions currentCondition = DayConditions::Morning;
  // Kept so that a new change can stop a fade that is still running.
  RoutineId _farIslandFade;
};

using DayConditions = DayNightController::DayConditions;

}  // namespace boats
