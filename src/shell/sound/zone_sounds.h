#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

// Sources that follow where the boat is.
namespace boats {

// Fades a source in while the boat is inside its object's trigger, and out in half the time.
class OnTriggerSoundController : public Component {
 public:
  Handle<AudioSource> _source;
  float _duration = 1;

  void OnFirstFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

 private:
  Tween FadeTo(float volume, float seconds);

  Tween _volumeTween;
};

// What the two below share: a source, and how far a target is from a point along one axis.
class DistanceSound : public Component {
 public:
  Handle<AudioSource> source;
  Object target;  // The launched boat when unset.
  bool horizontalDistance = true;
  float distance = 0;  // The last one measured.

 protected:
  DistanceSound() = default;

  // From the point to the target; none while one of them, or the source, is missing.
  std::optional<float> MeasureFrom(Object point);
  float Closeness(float multiplier, float least, float most) const;
};

// The nearer, the higher. Measured vertically, it stays at the highest from the point upwards.
class AddPitchOverDistance : public DistanceSound {
 public:
  float startPitch = 0.2f;
  float maxPitch = 0.7f;
  float pitchMultiplier = 2;
  Object maxSoundPosition;

  void OnFirstFrame() override;
  void OnFrame() override;
};

// The nearer, the louder.
class AddVolumeOverDistance : public DistanceSound {
 public:
  float startVolume = 0.2f;
  float maxVolume = 0.7f;
  float volumeMultiplier = 2;
  Object maxVolumePosition;

  // The volume follows the distance only while this is set.
  bool TargetIsNull() const { return targetIsNull; }
  void SetTargetIsNull(bool value) { targetIsNull = value; }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool targetIsNull = false;
};

}  // namespace boats
