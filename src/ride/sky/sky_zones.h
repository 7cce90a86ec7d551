#pragma once

#include "ride/sky/day_night_controller.h"
#include "ride/zones/boat_detection.h"

namespace boats {

// Tints the sky and the far land for as long as the boat is inside.
class ChangeSkyFade : public BoatDetection {
 public:
  SkyColorGradientPalete _colors;
  float _transition = 3;

  // Tints anew if the boat is inside: for when the time of day has painted over it.
  void Renew() { _entered = false; }

  void OnBoatEnter(Handle<BoatDrag> boat) override;
  void OnBoatStay(Handle<BoatDrag> boat) override;
  void OnBoatExit(Handle<BoatDrag> boat) override;

 private:
  bool _entered = false;
};

// Changes the time of day once the boat has passed right through.
class SkyFadeBoatDetection : public BoatDetection {
 public:
  // The time of day for a boat that has sailed from the start to that x.
  static DayConditions ConditionAt(float x);

  DayConditions leftEnterCondition = DayConditions::Morning;
  DayConditions rightEnterCondition = DayConditions::Morning;

  void OnBoatEnter(Handle<BoatDrag> boat) override;
  void OnBoatExit(Handle<BoatDrag> boat) override;

 private:
  bool IsOnTheLeft(Handle<BoatDrag> boat) const { return boat->object.Position().x < object.Position().x; }

  DayConditions selectedCondition = DayConditions::Morning;
  bool isBoatMovingToRight = true;
};

}  // namespace boats
