/*
 * Steers the volume or pitch of audio sources by the boat's position. One component reacts to
 * trigger events and lets a tween move the volume. The others measure a distance on each frame
 * with MeasureFrom, which stores it in `distance` for Closeness to turn into a value within
 * limits.
 */
#include "shell/sound/zone_sounds.h"

#include <cmath>

#include "common/constants_boat.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "ride/boat/boat_drag.h"

namespace boats {

void OnTriggerSoundController::OnFirstFrame() {
  if (!_source) return SetEnabled(false);
  _source->playOnEnable = true;
  _source->volume = 0;
  // Silent and off until the boat enters; with playOnEnable set, switching it on then also starts
  // it.
  _source->SetEnabled(false);
}

void OnTriggerSoundController::OnTriggerEnter(Handle<Collider> other) {
  if (!_source || !other->object.HasTag(ConstantsBoat::boatTag)) return;
  _source->SetEnabled(true);
  FadeTo(1, _duration);
}

void OnTriggerSoundController::OnTriggerExit(Handle<Collider> other) {
  if (!_source || !other->object.HasTag(ConstantsBoat::boatTag)) return;
  FadeTo(0, _duration / 2).OnComplete(_source, &Component::SetEnabled, false);
}

Tween OnTriggerSoundController::FadeTo(float volume, float seconds) {
  // The former fade has to end first, or a quick exit and return would have two tweens pulling at
  // one volume.
  _volumeTween.Kill();
  return _volumeTween = Tweens::Field(_source, &AudioSource::volume, volume, seconds);
}

// The boat is looked for until it is found, since a road is built before its boat is launched.
std::optional<float> DistanceSound::MeasureFrom(Object point) {
  if (!target && BoatDrag::instance) target = BoatDrag::instance->object;
  if (!source || !target || !point) return {};
  const Vec2 way = target.Position2D() - point.Position2D();
  const float offset = horizontalDistance ? way.x : way.y;
  distance = std::abs(offset);
  return offset;
}

float DistanceSound::Closeness(float multiplier, float least, float most) const {
  // Zero is taken apart to avoid a division by it. With multiplier 2 and limits 0.2 and 0.7,
  // distance 4 gives 0.5, distance 2 gives 1, cut to 0.7, and distance 20 gives 0.1, raised to
  // 0.2.
  return distance == 0 ? most : Clamp(multiplier / distance, least, most);
}

void AddPitchOverDistance::OnFirstFrame() {
  if (source) source->pitch = startPitch;
}

void AddPitchOverDistance::OnFrame() {
  const auto offset = MeasureFrom(maxSoundPosition);
  if (!offset) return;
  const bool isAbove = !horizontalDistance && *offset >= 0;
  source->pitch = isAbove ? maxPitch : Closeness(pitchMultiplier, startPitch, maxPitch);
}

void AddVolumeOverDistance::OnFirstFrame() {
  if (!source) return;
  source->volume = startVolume;
  source->playOnEnable = true;
}

void AddVolumeOverDistance::OnFrame() {
  if (targetIsNull && MeasureFrom(maxVolumePosition))
    source->volume = Closeness(volumeMultiplier, startVolume, maxVolume);
}

}  // namespace boats
