#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"

namespace engine {
class Rigidbody;
}

namespace boats {

class BoatFloat;

// The engine, the brakes, the wind high up, and a call that comes now and then. Any clip may be missing.
class BoatSounds : public Component {
 public:
  AudioClip startEngine;
  AudioClip engineNormal;
  AudioClip engineAcceleration;
  AudioClip acceleration;
  AudioClip breaks;
  AudioClip specSound;
  AudioClip wind;
  AudioClip fallSound;

  float startEngineVol = 1;
  float accelrationVol = 1;
  float breakVol = 1;
  float engineVol = 1;
  float engineAccelrationVol = 1;
  float specSoundVol = 1;
  float fallSoundPitch = 0;
  float specSoundRepeatRate = 15;     // Seconds.
  float timeToVolUpAcceleration = 2;  // How fast the acceleration loop follows the push, per second.

  bool playedAccelerate = true;
  bool playedBreaks = true;

  // A motor boat cannot be pushed before this.
  bool startedEngine() const { return _startedEngine; }

  void EnableAudio();
  // Leaves the brakes on: they sound on into the finish.
  void DisableAudio();
  void OnFinish();
  void StopEngine();
  void PlaySpecSound();
  void PlaySoundOnDrop();

  void OnEnable() override;
  void OnFirstFrame() override { CreateSources(); }
  void OnDisable() override;

 private:
  void CreateSources();
  Routine RunEngine();
  void PlayPushCues(bool accelerating, bool braking);
  void FollowVolumes(bool accelerating);

  Handle<AudioSource> _accelerationSource;
  Handle<AudioSource> _idleSource;
  Handle<AudioSource> _accelerationLoopSource;
  Handle<AudioSource> _windSource;
  Handle<AudioSource> _fallSource;
  Handle<AudioSource> _breaksSource;
  Handle<AudioSource> _specSource;

  Handle<Rigidbody> _rigid;
  Handle<BoatFloat> _boatFloat;
  RoutineId _engine;
  bool _startedEngine = false;
};

}  // namespace boats
