/*
 * Ends a touch on resuming from a pause, starts the rail sound only when its source is silent, and
 * returns a part to its starting place.
 */
#include "minigames/crane/crane_part.h"

#include "engine/tween/tweens.h"

namespace boats {

void CranePart::OnPause(bool paused) {
  if (!paused) EndTouch();
}

void CranePart::PlayRailSound() {
  if (!_source->IsPlaying()) _source->PlayOneShot(_clip);
}

void CranePart::GoHome() {
  ForgetFinger();
  Tweens::Kill(object);
  object.SetLocalPosition(Vec3(_initLocalPosition, 0));
}

}  // namespace boats
