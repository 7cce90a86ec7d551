/*
 * Silences or releases the boat's water sound through one animator bool, where true means silence.
 * An island's opening and closing set the permission that OnFrame needs before it judges height
 * and depth, and playSoundAlways skips that judgement.
 */
#include "ride/boat/boat_sound_on_water.h"

#include "engine/animation/animator.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat_data.h"
#include "ride/islands/island.h"

namespace boats {

void BoatSoundOnWater::OnFirstFrame() {
  Island::onOpenAction.Add(this, &BoatSoundOnWater::OnOpenAction);
  Island::onCloseAction.Add(this, &BoatSoundOnWater::OnCloseAction);
}

void BoatSoundOnWater::OnFrame() {
  if (!_canPlaySound || playSoundAlways) return;
  const auto boat = BoatData::CurrentBoat();
  const bool isUnderWater = boat && boat->isUnderWater;
  const bool isOnWater = object.Position().y < distanceToPlaySound;
  // With the threshold at 0, a boat at y 0 is already silent.
  SetSilent((isUnderWater && !playSoundUnderWater) || !isOnWater);
}

void BoatSoundOnWater::EnableAudio() {
  _canPlaySound = true;
  SetSilent(false);
}

void BoatSoundOnWater::DisableAudio() {
  _canPlaySound = false;
  SetSilent(true);
}

void BoatSoundOnWater::SetSilent(bool silent) {
  if (!noSound.empty()) boatAnimator->SetBool(noSound, silent);
}

}  // namespace boats
