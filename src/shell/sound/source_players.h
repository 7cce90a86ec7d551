#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"

// Players with an audio source of their own, which can be stopped, turned down or switched off by itself.
namespace boats {

// Plays on the source of its object or of the nearest parent that has one.
class SoundWithSource : public Component {
 public:
  AudioClip clip;
  std::vector<AudioClip> _clips;

  void PlaySound() { PlayOnce(clip); }
  void PlaySoundClip(int i);
  void PlayRandomSound();
  void StopSoundClip();
  void SetClipsNull();

  void OnCreate() override;

 private:
  void PlayOnce(AudioClip chosen);

  Handle<AudioSource> _source;
};

// Starts and stops its object's source as a loop.
class SoundLoop : public Component {
 public:
  void PlayLoopSound();
  void StopLoopSound();

  void OnCreate() override;

 private:
  Handle<AudioSource> loopSourse;
};

class PlayRandomAudioClip : public Component {
 public:
  std::vector<AudioClip> clips;

  void PlayRandomSound();

  void OnFirstFrame() override;

 private:
  Handle<AudioSource> _source;
};

}  // namespace boats
