/*
 * Moves the source's pitch and volume towards the current mode's targets on each physics step, but
 * only while the source is enabled through EnableSource.
 */
#include "shell/sound/loop_sound.h"

#include "shell/scenes/scene_transition.h"

namespace boats {

void LoopSound::OnFirstFrame() {
  SceneTransition::onMiniGameLoadStart.Add(this, &LoopSound::DisableSource);
  SceneTransition::onBoatsLoaded.Add(this, &LoopSound::EnableSource);
}

void LoopSound::OnPhysicsStep() {
  if (!_canPlay) return;
  // Each step covers a fixed share of the gap that is left, so the glide slows as it nears the
  // target.
  _source->pitch = Lerp(_source->pitch, _targetPitch, Time::kPhysicsStep);
  _source->volume = Lerp(_source->volume, _targetVolume, Time::kPhysicsStep);
}

void LoopSound::NormalMode() {
  _targetPitch = _normalPitch;
  _targetVolume = _normalVolume;
}

void LoopSound::FastMode() {
  _targetPitch = _fastPitch;
  _targetVolume = _fastVolume;
}

void LoopSound::DisableSource() {
  // Zeroed so that the next EnableSource glides up from silence.
  _source->pitch = 0;
  _source->volume = 0;
  _source->SetEnabled(false);
  _canPlay = false;
}

void LoopSound::EnableSource() {
  _source->SetEnabled(true);
  _canPlay = true;
}

}  // namespace boats
