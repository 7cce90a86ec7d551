#pragma once

#include "common/prelude.h"
#include "shell/sound/sound.h"

namespace boats {

// Steps out to the right of any island's area that its trigger meets.
class Buoy : public Component {
 public:
  void OnTriggerEnter(Handle<Collider> other) override;
};

// Plays its object's Sound when the boat enters, and then keeps quiet for a while.
class BuoySound : public Component {
 public:
  float _ResetDelay = 5;
  bool isPlaybackAllowed = true;

  void PlaybackReset() { isPlaybackAllowed = true; }

  void OnFirstFrame() override { _sound = object.Get<Sound>(); }
  void OnTriggerEnter(Handle<Collider> other) override;

 private:
  Handle<Sound> _sound;
};

}  // namespace boats
