#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"

namespace boats {

// A ship's siren, which sounds at intervals until the finish.
class SireneController : public Component {
 public:
  AudioClip sirenSound;
  float loopTime = 15;
  float volume = 1;

  void SoundOut() { _source->PlayOneShot(sirenSound, volume); }
  void DisableSound();

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  Handle<AudioSource> _source;
};

}  // namespace boats
