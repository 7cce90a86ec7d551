#pragma once

#include <string>

#include "common/prelude.h"

namespace engine {
class Animator;
}

namespace boats {

// Silences the boat's animated water sound above the water, under it and at an open island.
class BoatSoundOnWater : public Component {
 public:
  Handle<Animator> boatAnimator;
  std::string noSound = "NoSound";
  bool playSoundAlways = false;
  float distanceToPlaySound = 0;  // The world y below which the boat is on the water.
  bool playSoundUnderWater = false;

  void EnableAudio();
  void DisableAudio();
  void OnOpenAction() { DisableAudio(); }
  void OnCloseAction() { EnableAudio(); }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SetSilent(bool silent);

  bool _canPlaySound = false;
};

}  // namespace boats
