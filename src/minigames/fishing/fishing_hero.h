#pragma once

#include "engine/audio/audio_source.h"
#include "minigames/mini_game_hero.h"

namespace boats {

// On each hero figure: where it holds the rod.
class FishingRodPosition : public Component {
 public:
  Object rodPosition;
};

class FishingHero : public MiniGameHero {
 public:
  Handle<FishingRodPosition> fishingRodPosition;

  void OnFirstFrame() override;

  void SetIntegerAnimation(std::string_view name, int value);
  void SetTriggerAnimation(std::string_view name);
  void RebindAnimator();
};

// The angler's voice, which its animations call.
class FishingHeroSound : public Component {
 public:
  Handle<AudioSource> _source;
  std::vector<AudioClip> happy, sad, trying, caughtAndPulling;

  void PlayRandomHappy() { SayOneOf(happy); }
  void PlayRandomSad() { SayOneOf(sad); }
  void PlayRandomTrying() { SayOneOf(trying); }
  void PlayRandomCaught() { SayOneOf(caughtAndPulling); }

 private:
  void SayOneOf(const std::vector<AudioClip>& clips);
};

}  // namespace boats
