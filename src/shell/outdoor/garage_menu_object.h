#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"

namespace boats {

// One garage of the outdoor carousel.
class GarageMenuObject : public Component {
 public:
  Object gate;
  Object hero;
  Handle<SortingGroup> bg;
  Color topColor;  // Of its sky.
  Color bottomColor;
  float openedGatePosY = 10;  // Local.
  AudioClip doorOpeningSound;
  std::vector<Handle<Animator>> _animatorsToRebind;  // They run while the hero shows.
  bool isOpenGate = false;                           // From the moment it is told to open.

  // A later call drops an earlier one's `onComplete`.
  void OpenOrCloseGate(bool isOpen, Action onComplete = {});
  void SetHeroActive(bool state, float time);
  void ShowHero();
  void HideHero();
  void EnableAnimator(bool value);

  void OnCreate() override;

 private:
  float _initGatePosY = 0;
  Handle<Animator> _animator;
  Handle<AudioSource> _source;
};

// Lets the scene silence the audio source of its object.
class GarageSounds : public Component {
 public:
  // `value` is whether the source stays enabled.
  void DisableAudioSource(bool value) { _source->SetEnabled(value); }

  void OnCreate() override;

 private:
  Handle<AudioSource> _source;
};

}  // namespace boats
