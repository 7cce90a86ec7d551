/*
 * Shows a hamster while the boat is in its trigger, and plays random sounds for its ketchup bottle
 * when the animation's events ask for them.
 */
#pragma once

#include <optional>
#include <vector>

#include "common/u_random.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "ride/zones/boat_detection.h"

namespace boats {

// Shows itself while the boat is in its trigger.
class Hamster : public BoatDetection {
 public:
  void OnBoatEnter(Handle<BoatDrag>) override { object.Get<Animator>()->SetBool("isShow", true); }
  void OnBoatExit(Handle<BoatDrag>) override { object.Get<Animator>()->SetBool("isShow", false); }
};

// The squirts of the hamster's bottle, for its animation's events.
class HamsterKetchupController : public Component {
 public:
  Handle<AudioSource> _audioSource;
  std::vector<AudioClip> _audioClips;

  void OnFirstFrame() override {
    // Three clips give the indices 0 to 2. Without clips the picker stays empty, and RandomSound
    // then returns before it touches the source.
    if (!_audioClips.empty()) _picker.emplace(0, static_cast<int>(_audioClips.size()) - 1);
  }

  void RandomSound() {
    if (!_picker) return;
    // Cuts off the squirt before it, so that the clip is not swapped while it plays.
    _audioSource->Stop();
    _audioSource->clip = _audioClips[_picker->Next()];
    _audioSource->Play();
  }
  void EnableAudioSourceFromAnimation() { _audioSource->SetEnabled(true); }
  void DisableAudioSourceFromAnimation() { _audioSource->SetEnabled(false); }

 private:
  std::optional<URandom> _picker;
};

}  // namespace boats
