/*
 * Offers one parameterless method for most kinds of utterance, so that an animation can ask for a
 * sound by name. They end in Say, directly or through SayOneOf, which picks at random, or
 * SayInState, which first checks the hero's animator. All share one source, so two utterances
 * never overlap.
 */
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/audio/audio_source.h"

namespace boats {

// The hero's voice, which its animations call. A new utterance cuts the last one short.
class HeroSound : public Component {
 public:
  using Clips = std::vector<AudioClip>;

  AudioClip clip;
  // Reached by index or at random, unlike `clip`, which PlaySoundClip always plays.
  Clips clips;
  Clips wow, no, laught, joy, stars, longJoy, scare, fear, whistle, takeWing, jump, cheerful, hi, glasses, ought,
      headshaking, underwater, openMouth, eating, boring, sad;
  // For the garage.
  Clips coloringWow, like, glad1, glad2, dontLike, following, yawn, cough, sneeze, coloringBoring;

  // Must run before any of the play methods, which use the source it fetches. It also turns off
  // looping and playing on enable, so each utterance sounds once and on request.
  void OnCreate() override;

  void PlaySoundClip() { Say(clip); }
  void PlaySoundClipIndex(int index);
  void PlayRandomSoundClip() { SayOneOf(clips); }
  void StopSound() { _source->Stop(); }

  void PlayRandomWow() { SayOneOf(wow); }
  void PlayRandomNo() { SayOneOf(no); }
  void PlayRandomLaught() { SayOneOf(laught); }
  void PlayRandomJoy() { SayOneOf(joy); }
  void PlayRandomStars() { SayOneOf(stars); }
  void PlayRandomLongJoy() { SayOneOf(longJoy); }
  void PlayRandomScare() { SayOneOf(scare); }
  void PlayRandomFear() { SayOneOf(fear); }
  void PlayRandomWhistle() { SayOneOf(whistle); }
  void PlayRandomTakeWing() { SayOneOf(takeWing); }
  void PlayRandomJump() { SayOneOf(jump); }
  void PlayRandomCheerful() { SayOneOf(cheerful); }
  void PlayRandomHi() { SayOneOf(hi); }
  void PlayRandomGlasses() { SayOneOf(glasses); }
  void PlayRandomOught() { SayOneOf(ought); }
  void PlayRandomShake() { SayOneOf(headshaking); }
  void PlayRandomSad() { SayOneOf(sad); }
  void PlayRandomEating() { SayOneOf(eating); }
  // These three stay silent if the hero has already left the state, as when a call comes late
  // during a change of animation.
  void PlayRandomBoring() { SayInState("BoringEnter", boring); }
  void PlayRandomUnderwater() { SayInState("UnderWaterStart", underwater); }
  void PlayRandomOpenMouth() { SayInState("OpenMouth", openMouth); }

  void ColoringPlayRandomWow() { SayOneOf(coloringWow); }
  void ColoringPlayRandomLike() { SayOneOf(like); }
  void ColoringPlayRandomGlad1() { SayOneOf(glad1); }
  void ColoringPlayRandomGlad2() { SayOneOf(glad2); }
  void ColoringPlayRandomDontLike() { SayOneOf(dontLike); }
  void ColoringPlayRandomYawn() { SayOneOf(yawn); }
  void ColoringPlayRandomCough() { SayOneOf(cough); }
  void ColoringPlayRandomSneeze() { SayOneOf(sneeze); }
  void ColoringPlayRandomBoring() { SayOneOf(coloringBoring); }
  // Takes its state name from the hero's `_followingEnter`, not from a literal as the three above
  // do.
  void ColoringPlayRandomFollowing();

 private:
  void Say(AudioClip utterance);
  // An empty list says nothing and lets the current utterance go on.
  void SayOneOf(const Clips& list);
  // Only while the ride's hero is in that state.
  void SayInState(std::string_view state, const Clips& list);

  Handle<AudioSource> _source;
};

}  // namespace boats
