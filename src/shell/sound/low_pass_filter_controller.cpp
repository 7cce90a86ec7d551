/*
 * Compares the wanted state with the applied one each frame and starts a cutoff tween only when
 * they differ.
 */
#include "shell/sound/low_pass_filter_controller.h"

#include "engine/tween/tweens.h"
#include "ride/boat/boat_drag.h"
#include "ride/hero/hero.h"

namespace boats {

void LowPassFilterController::OnFrame() {
  const bool wanted = IsHeroUnderWater();
  if (wanted == _isEffectApplied) return;
  _isEffectApplied = wanted;
  // A glide still running would go on writing the same field.
  _effectTween.Kill();
  const float cutoff = wanted ? underWaterFrequency : normalFrequency;
  _effectTween = Tweens::Field(_lowPassFilter, &LowPassFilter::cutoffFrequency, cutoff, transitionDuration)
                     .SetEase(Ease::InOutSine);
}

// A hero at -2.5 counts if the boat is under water too; one at -1.5 does not.
bool LowPassFilterController::IsHeroUnderWater() {
  return BoatDrag::instance && Hero::instance && BoatDrag::instance->isUnderWater &&
         Hero::instance->object.Position().y < _waterLevel;
}

}  // namespace boats
