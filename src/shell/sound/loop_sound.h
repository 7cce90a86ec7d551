#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"

namespace boats {

// An engine's loop, whose pitch and volume glide between modes. It may sound once the ride has loaded, and falls
// silent for the garage. The source should loop and play on enable.
class LoopSound : public Component {
 public:
  Handle<AudioSource> _source;
  float _normalPitch = 1;
  float _normalVolume = 0;
  float _fastPitch = 1;
  float _fastVolume = 0;

  void NormalMode();
  void FastMode();
  void DisabledMode() { _targetVolume = 0; }
  void DisableSource();
  void EnableSource();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  float _targetPitch = 1;
  float _targetVolume = 0;
  bool _canPlay = false;
};

}  // namespace boats
