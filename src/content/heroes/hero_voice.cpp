/*
 * Gives a hero its voice by tying the names of animation events to spoken clips. Each row of the
 * table joins an event, the HeroSound method that speaks, the list of clips to fill and the names
 * of those clips. AddHeroVoice walks the table once per hero, fills the lists and subscribes the
 * methods, after which the animator's events do the rest.
 */
#include "content/heroes/hero_voice.h"

#include "engine/animation/animator.h"
#include "ride/hero/hero_sound.h"

namespace boats {
namespace {

// The same for all heroes; only the pitch tells them apart.
constexpr float kVolume = 0.85f;

struct Utterance {
  // Has to match, letter for letter, the name that an act or a mood's cry raises, such as
  // "LongJoy" or "Ought".
  const char* event;
  void (HeroSound::*say)();
  // Must be the list that belongs to `say`. All rows have the same types here, so the compiler
  // does not notice a mismatched pair.
  HeroSound::Clips HeroSound::*list;
  std::vector<std::string> clips;
};

// The event, the member and the clip are often named differently: "Shake" fills `headshaking` with
// "brr". A clip may serve several rows, as "yay" does for Joy and Stars.
const Utterance kUtterances[] = {
    {"Wow", &HeroSound::PlayRandomWow, &HeroSound::wow, {"wow", "ooh"}},
    {"No", &HeroSound::PlayRandomNo, &HeroSound::no, {"no", "uh-uh"}},
    {"Laugh", &HeroSound::PlayRandomLaught, &HeroSound::laught, {"laugh", "giggle"}},
    {"Joy", &HeroSound::PlayRandomJoy, &HeroSound::joy, {"yay", "yippee"}},
    {"Stars", &HeroSound::PlayRandomStars, &HeroSound::stars, {"stars", "yay"}},
    {"LongJoy", &HeroSound::PlayRandomLongJoy, &HeroSound::longJoy, {"woo-hoo"}},
    {"Scare", &HeroSound::PlayRandomScare, &HeroSound::scare, {"eek"}},
    {"Fear", &HeroSound::PlayRandomFear, &HeroSound::fear, {"whoa"}},
    {"Whistle", &HeroSound::PlayRandomWhistle, &HeroSound::whistle, {"whistle"}},
    {"TakeWing", &HeroSound::PlayRandomTakeWing, &HeroSound::takeWing, {"whee"}},
    {"Jump", &HeroSound::PlayRandomJump, &HeroSound::jump, {"hup"}},
    {"Cheerful", &HeroSound::PlayRandomCheerful, &HeroSound::cheerful, {"la-la"}},
    {"Hi", &HeroSound::PlayRandomHi, &HeroSound::hi, {"hi"}},
    {"Glasses", &HeroSound::PlayRandomGlasses, &HeroSound::glasses, {"oh-yeah"}},
    {"Ought", &HeroSound::PlayRandomOught, &HeroSound::ought, {"uh-oh", "oh"}},
    {"Shake", &HeroSound::PlayRandomShake, &HeroSound::headshaking, {"brr"}},
    {"Boring", &HeroSound::PlayRandomBoring, &HeroSound::boring, {"ho-hum", "hmm"}},
    {"Sad", &HeroSound::PlayRandomSad, &HeroSound::sad, {"aww"}},
    {"Underwater", &HeroSound::PlayRandomUnderwater, &HeroSound::underwater, {"blub"}},
    {"OpenMouth", &HeroSound::PlayRandomOpenMouth, &HeroSound::openMouth, {"aah"}},
    {"Eating", &HeroSound::PlayRandomEating, &HeroSound::eating, {"munch"}},
    {"ColoringWow", &HeroSound::ColoringPlayRandomWow, &HeroSound::coloringWow, {"ooh", "wow"}},
    {"Like", &HeroSound::ColoringPlayRandomLike, &HeroSound::like, {"mm-hm"}},
    {"Glad1", &HeroSound::ColoringPlayRandomGlad1, &HeroSound::glad1, {"giggle", "yippee"}},
    {"Glad2", &HeroSound::ColoringPlayRandomGlad2, &HeroSound::glad2, {"ta-da"}},
    {"DontLike", &HeroSound::ColoringPlayRandomDontLike, &HeroSound::dontLike, {"bleh"}},
    {"Following", &HeroSound::ColoringPlayRandomFollowing, &HeroSound::following, {"hmm"}},
    {"Yawn", &HeroSound::ColoringPlayRandomYawn, &HeroSound::yawn, {"yawn"}},
    {"Cough", &HeroSound::ColoringPlayRandomCough, &HeroSound::cough, {"cough"}},
    {"Sneeze", &HeroSound::ColoringPlayRandomSneeze, &HeroSound::sneeze, {"sneeze"}},
    {"ColoringBoring", &HeroSound::ColoringPlayRandomBoring, &HeroSound::coloringBoring, {"humming"}},
};

}  // namespace

// Call it once per animator, since a second call would subscribe each event again.
void AddHeroVoice(Handle<Animator> animator, float pitch) {
  const auto source = animator->object.Add<AudioSource>();
  source->pitch = pitch;
  source->volume = kVolume;
  const auto voice = animator->object.Add<HeroSound>();
  for (const Utterance& utterance : kUtterances) {
    // The "Wow" row puts "hero/wow" and "hero/ooh" into the `wow` list. The lists are filled
    // before the event is subscribed, so a method has its clips by the time it can be called.
    for (const std::string& clip : utterance.clips)
      ((*voice).*utterance.list).push_back(AudioClip::Find("hero/" + clip));
    animator->On(utterance.event, voice, utterance.say);
  }
}

}  // namespace boats
