/*
 * Answers trigger contacts by tag: an island's area puts the buoy just past its right side, and
 * the boat sets off a sound.
 */
#include "ride/sea/buoy.h"

#include "common/constants_boat.h"
#include "engine/physics/collider.h"

namespace boats {
namespace {

constexpr float kClearance = 2;

}  // namespace

void Buoy::OnTriggerEnter(Handle<Collider> other) {
  if (!other->object.HasTag(ConstantsBoat::islandArea)) return;
  SetPositionXYZ(object, other->Bounds().max.x + kClearance, object.Position().y, 0);
}

void BuoySound::OnTriggerEnter(Handle<Collider> other) {
  // The flag drops with each sound and the delayed call raises it, so another entry within
  // `_ResetDelay` is silent.
  if (!isPlaybackAllowed || !_sound || !other->object.HasTag(ConstantsBoat::boatTag)) return;
  _sound->PlaySound();
  isPlaybackAllowed = false;
  CallLater("PlaybackReset", _ResetDelay, [this] { PlaybackReset(); });
}

}  // namespace boats
