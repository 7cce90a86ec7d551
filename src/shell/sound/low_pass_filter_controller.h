#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace boats {

// Muffles the sound, through its object's filter, while the hero's head is under water.
class LowPassFilterController : public Component {
 public:
  float transitionDuration = 1;
  float normalFrequency = 22000;
  float underWaterFrequency = 2200;

  void OnFirstFrame() override { _lowPassFilter = object.Get<LowPassFilter>(); }
  void OnFrame() override;

 private:
  static constexpr float _waterLevel = -2;

  static bool IsHeroUnderWater();

  Handle<LowPassFilter> _lowPassFilter;
  Tween _effectTween;
  bool _isEffectApplied = false;
};

}  // namespace boats
