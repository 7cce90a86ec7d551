/*
 * Builds a boat's audio sources on a child object and plays them from the state of BoatFloat.
 * EnableAudio starts the RunEngine routine, which plays the engine's start, waits, and then each
 * frame reads the push, fires the one-shot cues and fades the loops. On a finish the braking clip
 * plays out before StopEngine ends that routine. Sources are made once and afterwards only enabled
 * or disabled, and _specSource stays null without its clip.
 */
#include "ride/boat/boat_sounds.h"

#include "engine/physics/rigidbody.h"
#include "ride/boat/boat_float.h"
#include "ride/road/finish.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

constexpr float kEngineStartStep = 1;
constexpr float kFirstSpecSoundDelay = 5;
constexpr float kAudibleBrakingSpeed = 4;
constexpr float kWindHeight = 10;
constexpr float kWindVolume = 0.8f;
constexpr std::string_view kPlaySpecSound = "PlaySpecSound";
constexpr std::string_view kStopEngine = "StopEngine";

Handle<AudioSource> AddSource(Object holder, AudioClip clip, float volume, bool loop = false) {
  const auto source = holder.Add<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->loop = loop;
  return source;
}

void SetEnabledIfPresent(std::initializer_list<Handle<AudioSource>> sources, bool enabled) {
  for (const auto& source : sources) {
    if (source) source->SetEnabled(enabled);
  }
}

}  // namespace

void BoatSounds::OnEnable() {
  SceneTransition::onBoatsLoaded.AddOnce(this, &BoatSounds::EnableAudio);
  SceneTransition::onMiniGameLoadStart.AddOnce(this, &BoatSounds::DisableAudio);
  Finish::onFinish.AddOnce(this, &BoatSounds::OnFinish);
}

void BoatSounds::OnDisable() {
  DisableAudio();
  SceneTransition::onBoatsLoaded.Remove(this, &BoatSounds::EnableAudio);
  SceneTransition::onMiniGameLoadStart.Remove(this, &BoatSounds::DisableAudio);
  Finish::onFinish.Remove(this, &BoatSounds::OnFinish);
}

void BoatSounds::CreateSources() {
  // The idle source marks that the whole set exists: both the first frame and EnableAudio come
  // here, in either order, and a second set would double the sounds.
  if (_idleSource) return;
  _rigid = object.Get<Rigidbody>();
  const Object holder = object.AddChild("Sounds");
  _accelerationSource = AddSource(holder, acceleration, accelrationVol);
  _idleSource = AddSource(holder, engineNormal, engineVol, true);
  // This loop and the wind start at volume 0; FollowVolumes raises them.
  _accelerationLoopSource = AddSource(holder, engineAcceleration, 0, true);
  _windSource = AddSource(holder, wind, 0, true);
  _windSource->playOnEnable = true;
  _windSource->Play();
  _fallSource = AddSource(holder, fallSound, 1);
  _fallSource->pitch = fallSoundPitch;
  _breaksSource = AddSource(holder, breaks, breakVol);
  if (specSound) _specSource = AddSource(holder, specSound, specSoundVol);
}

// The scene's arrival and the launch both call this, so it replaces whatever an earlier call began.
void BoatSounds::EnableAudio() {
  CreateSources();
  SetEnabledIfPresent(
      {_accelerationSource, _idleSource, _accelerationLoopSource, _windSource, _fallSource, _breaksSource, _specSource},
      true);
  // This also drops a StopEngine still waiting from a finish, which would otherwise end the
  // routine started below.
  CancelAllCalls();
  if (specSound) CallRepeating(kPlaySpecSound, kFirstSpecSoundDelay, specSoundRepeatRate, [this] { PlaySpecSound(); });
  if (BoatFloat::instance) _boatFloat = BoatFloat::instance;
  StopRoutine(_engine);
  _engine = StartRoutine(RunEngine());
}

void BoatSounds::DisableAudio() {
  CancelCalls(kPlaySpecSound);
  SetEnabledIfPresent(
      {_idleSource, _accelerationSource, _fallSource, _specSource, _windSource, _accelerationLoopSource}, false);
  if (_windSource) _windSource->volume = 0;
  if (_accelerationLoopSource) _accelerationLoopSource->volume = 0;
}

void BoatSounds::OnFinish() {
  if (!_breaksSource) return;
  _breaksSource->PlayOneShot(breaks);
  // The stop waits for the length of the clip because StopEngine disables the very source that
  // plays it.
  if (_breaksSource->IsPlaying()) CallLater(kStopEngine, breaks.Length(), [this] { StopEngine(); });
}

void BoatSounds::StopEngine() {
  SetEnabledIfPresent({_breaksSource}, false);
  StopRoutine(_engine);
}

void BoatSounds::PlaySpecSound() {
  if (_specSource) _specSource->PlayOneShot(specSound);
}

void BoatSounds::PlaySoundOnDrop() {
  if (_fallSource) _fallSource->Play();
}

Routine BoatSounds::RunEngine() {
  // The engine's start shares the acceleration source, so that source has startEngineVol for the
  // first second and gets its own volume back after the wait.
  _accelerationSource->volume = startEngineVol;
  if (startEngine) _accelerationSource->PlayOneShot(startEngine);
  co_await Seconds(kEngineStartStep);

  _idleSource->Play();
  _accelerationLoopSource->Play();
  _accelerationSource->volume = accelrationVol;
  co_await Seconds(kEngineStartStep);

  // Two waits of 1 second put this 2 seconds after the start.
  _startedEngine = true;
  while (true) {
    // The boat outlives its sea.
    const bool accelerating = _boatFloat && _boatFloat->accelerate;
    const bool braking = _boatFloat && _boatFloat->breaks;
    PlayPushCues(accelerating, braking);
    FollowVolumes(accelerating);
    co_await EndOfFrame();
  }
}

// The played flags give one cue per push, however many frames it lasts. Going over to the other
// cue, or a frame with neither, arms a cue again. Both flags are true by default, so nothing
// sounds until the first frame without push or braking clears them.
void BoatSounds::PlayPushCues(bool accelerating, bool braking) {
  if (accelerating && !_accelerationSource->IsPlaying() && !playedAccelerate) {
    _accelerationSource->PlayOneShot(acceleration);
    _breaksSource->Stop();
    playedAccelerate = true;
    playedBreaks = false;
  }
  if (braking && !_breaksSource->IsPlaying() && !playedBreaks) {
    // A slow boat brakes without a sound but still counts as played, so the cue cannot come late
    // in the same braking.
    if (std::abs(_rigid->velocity.x) > kAudibleBrakingSpeed) _breaksSource->PlayOneShot(breaks);
    _accelerationSource->Stop();
    playedAccelerate = false;
    playedBreaks = true;
  }
  if (!accelerating && !braking) {
    if (!Finish::isFinish) _breaksSource->Stop();  // Or the finish's own braking would be cut in its first frame.
    _accelerationSource->Stop();
    playedAccelerate = false;
    playedBreaks = false;
  }
}

void BoatSounds::FollowVolumes(bool accelerating) {
  // RunEngine sets accelerating only with a live _boatFloat, so the handle is not read without
  // one.
  const float push = accelerating ? engineAccelrationVol * _boatFloat->currentTouchPosition : 0;
  // Each frame closes a part of the gap: with a frame of 0.02 seconds and a rate of 2 that is 4%,
  // so from 0 towards 1 the volume goes to 0.04, then 0.0784.
  _accelerationLoopSource->volume =
      Lerp(_accelerationLoopSource->volume, push, Time::Delta() * timeToVolUpAcceleration);
  _windSource->volume = Lerp(_windSource->volume, object.Position().y > kWindHeight ? kWindVolume : 0, Time::Delta());
}

}  // namespace boats
