/*
 * Plays one utterance at a time through a single audio source, chosen from lists and sometimes
 * only if the hero's animator is in a given state.
 */
#include "ride/hero/hero_sound.h"

#include "ride/hero/hero.h"
#include "shell/sound/clip_choice.h"

namespace boats {

void HeroSound::OnCreate() {
  _source = object.Get<AudioSource>();
  _source->playOnEnable = false;
  _source->loop = false;
}

void HeroSound::PlaySoundClipIndex(int index) { Say(ClipAt(clips, index)); }

void HeroSound::ColoringPlayRandomFollowing() {
  if (Hero::instance) SayInState(Hero::instance->_followingEnter, following);
}

void HeroSound::Say(AudioClip utterance) {
  // An empty clip is ignored before the stop, so it does not cut off what is being said.
  if (!utterance) return;
  _source->Stop();
  _source->clip = utterance;
  _source->Play();
}

void HeroSound::SayOneOf(const Clips& list) {
  if (!list.empty()) Say(GetRandomElement(list));
}

void HeroSound::SayInState(std::string_view state, const Clips& list) {
  if (Hero::instance && Hero::instance->IsIn(state)) SayOneOf(list);
}

}  // namespace boats
