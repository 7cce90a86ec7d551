/*
 * Passes animation commands on to the hero's animator, finds where the figure holds the rod, and
 * speaks random clips for the angler.
 */
#include "minigames/fishing/fishing_hero.h"

#include "engine/animation/animator.h"

namespace boats {

void FishingHero::OnFirstFrame() {
  Initialize();
  // FishingRod::Initialize reads through this, so it must be filled before the game opens.
  fishingRodPosition = hero.Get<FishingRodPosition>();
}

void FishingHero::SetIntegerAnimation(std::string_view name, int value) { heroAnimator->SetInteger(name, value); }
void FishingHero::SetTriggerAnimation(std::string_view name) { heroAnimator->SetTrigger(name); }
void FishingHero::RebindAnimator() { heroAnimator->Rebind(); }

void FishingHeroSound::SayOneOf(const std::vector<AudioClip>& clips) {
  // With nothing to say, the clip now playing is left to finish.
  if (clips.empty()) return;
  _source->Stop();
  _source->clip = GetRandomElement(clips);
  _source->Play();
}

}  // namespace boats
