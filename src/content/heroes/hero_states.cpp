/*
 * Builds the state machine that all heroes share. Each act becomes a state, and transitions are
 * then added by rank: triggers, moods, sequels, and last the way back to the first state. That
 * order matters, because among a state's transitions an earlier one goes first. A second layer
 * keeps the hero breathing and blinking whatever the first one plays. HeroStates builds the
 * machine once and hands out the same one from then on.
 */
#include "content/heroes/hero_states.h"

#include <span>

#include "content/parts/clips.h"
#include "engine/animation/animator.h"
#include "shell/behaviours/animator_tools.h"

namespace boats {
namespace {

using Names = std::vector<std::string>;

// States that last while a parameter is set.
struct Mood {
  std::string parameter;
  // Where it begins; of several, the one that "random" names.
  Names entries;
  // Said once on entering, where a loop's own events would repeat.
  std::string cry;
  // States reached only from within the mood. They share its exits, but are neither entered from
  // outside nor given the cry.
  Names furtherStates;
  // How often its clip plays at least, where the cause can be over in a blink.
  float leastPlays = 0;
};

// Each gives way to those above it.
const std::vector<Mood> kMoods = {
    {"isFinish", {"Finish0", "Finish1"}, "LongJoy"},
    {"isUnderWater", {"UnderWater"}},
    {"isWhaleFun", {"WhaleFun"}, "LongJoy", {}, 2},
    {"isFearing", {"Fear0", "Fear1"}, "Fear"},
    {"isOpenMouth", {"OpenMouth"}, "OpenMouth"},
    {"IsInColoring",
     {"ColoringEnter"},
     "",
     {"ColoringIdle", "ColoringBoring", "Yawn", "Follow_Enter", "Follow_Inside"}},
    {"isFastest", {"Fastest"}, "TakeWing"},
    {"isMovedBack", {"MovedBack"}, "Ought"},
    {"isBored", {"BoringEnter"}, "", {"Boring0", "Boring1", "Boring2"}},
};

// Raises its event on the animator, where the hero's voice listens for the same name.
class CryOnEnter : public StateBehaviour {
 public:
  explicit CryOnEnter(std::string event) : _event(std::move(event)) {}
  void OnStateEnter(Animator& animator) override { animator.Raise(_event); }

 private:
  std::string _event;
};

// One transition for each variant, all on the condition that `needs` adds.
template <class Needs>
void GoToVariant(StateMachine& machine, const std::string& from, const Names& variants, Needs needs) {
  // Goes from the last variant down, because variant 0 has no test of "random" and would take
  // every case if it came first. For Like0 to Like3 the order is 3, 2, 1 and then 0, which also
  // catches any other value of "random".
  for (int i = std::ssize(variants) - 1; i >= 0; --i) {
    Transition& transition = machine.Go(from, variants[i]);
    needs(transition);
    if (i > 0) transition.IfEquals("random", i);
  }
}

void GiveWay(StateMachine& machine, const std::string& state, std::span<const Mood> stronger) {
  // `stronger` has to run from the strongest mood down, as the transitions are tried in that
  // order. An empty span adds nothing, which is the case for the first mood.
  for (const Mood& mood : stronger) {
    GoToVariant(machine, state, mood.entries, [&](Transition& go) { go.If(mood.parameter); });
  }
}

void AddTriggers(StateMachine& machine) {
  machine.GoFromAny("Cake").OnTrigger("cakeTrigger");
  machine.GoFromAny("DontLike").OnTrigger("DontLikeColoring");
  GoToVariant(machine, "", {"Fun0", "Fun1"}, [](Transition& go) { go.OnTrigger("funTrigger"); });
  GoToVariant(machine, "", {"Like0", "Like1", "Like2", "Like3"}, [](Transition& go) { go.OnTrigger("LikeColoring"); });
}

void AddMoods(StateMachine& machine) {
  // Stands ahead of the moods, so it needs its own test to leave the hero under water to that
  // mood.
  machine.Go("Idle", "Spattering").If("isSpattering").IfNot("isUnderWater");
  for (const char* calm : {"Idle", "Hellow"}) GiveWay(machine, calm, kMoods);
  for (auto mood = kMoods.begin(); mood != kMoods.end(); ++mood) {
    for (const std::string& state : Merge(mood->entries, mood->furtherStates)) {
      // Only the moods before this one in the table may interrupt it: Fear0 gives way to Finish,
      // UnderWater and WhaleFun, but not to OpenMouth.
      GiveWay(machine, state, {kMoods.begin(), mood});
      // The way out leads through Idle, whose own transitions then pick the strongest mood still
      // set. If the whale's fun ends while isFearing is on, the hero passes through Idle into
      // fear.
      machine.Go(state, "Idle").IfNot(mood->parameter).AtEnd(mood->leastPlays).Blend(0.2f);
    }
  }
}

void AddRideSequels(StateMachine& machine) {
  machine.Go("Run", "Idle").IfNot("isRun");
  // Without a condition a transition waits for the end of the clip. As these come before the
  // general return to the first state, a jump onto the boat ends in the greeting and not in Idle.
  machine.Go("JumpToBoat", "Hellow");
  machine.Go("UnderWaterStart", "UnderWater");
  const Names pastimes = {"Boring0", "Boring1", "Boring2"};
  GoToVariant(machine, "BoringEnter", pastimes, [](Transition& go) { go.AtEnd(); });
}

void AddGarageSequels(StateMachine& machine) {
  for (const char* waiting : {"ColoringEnter", "ColoringIdle", "ColoringBoring", "Yawn"}) {
    machine.Go(waiting, "Follow_Enter").If("IsFollowingColoring");
  }
  machine.Go("Follow_Enter", "Follow_Inside");
  machine.Go("Follow_Inside", "ColoringIdle").IfNot("IsFollowingColoring");
  // Both ask for boredom and for the end of the idle clip, so the hero does not break off in the
  // middle of it.
  GoToVariant(machine, "ColoringIdle", {"ColoringBoring", "Yawn"}, [](Transition& go) { go.If("isBored").AtEnd(); });
  for (const HeroAct& act : GarageActs()) {
    // In the garage an act that ends goes back to waiting there, not to Idle. Follow_Enter already
    // has its sequel from above, which comes first.
    if (!act.loop) machine.Go(act.name, "ColoringIdle");
  }
}

// Breathing, blinking and the tail's sway run on under every act.
Clip SignsOfLife() {
  constexpr float kLength = 10;
  constexpr float kHalfBlink = 0.07f;
  std::vector<Curve::Key> lids;
  for (const float time : {1.4f, 4.9f, 5.25f, 8.3f}) {
    // Each blink takes three keys: the one at 1.4 starts at 1.33, is shut at 1.4 and open again at
    // 1.47. The times must rise and lie at least 0.14 apart, or the keys would run into each
    // other; 4.9 and 5.25 make a quick double blink.
    lids.insert(lids.end(), {{time - kHalfBlink, 1}, {time, 0.08f}, {time + kHalfBlink, 1}});
  }
  return Loop(kLength, {{"eyes-open", Property::ScaleY, Curve(lids)},
                        {"Figure", Property::ScaleY, Sine(0.012f, kLength, 1, 5)},
                        {"tail", Property::Angle, Sine(7, kLength, 0, 6)},
                        {"ear-front", Property::Angle, Sine(3, kLength, 0, 5, 0.2f)},
                        {"ear-back", Property::Angle, Sine(-3, kLength, 0, 5, 0.3f)}});
}

StateMachine MakeHeroStates() {
  StateMachine machine;
  // FigureActs comes first because its first act becomes the machine's first state, to which acts
  // that do not loop return.
  for (const auto& acts : {FigureActs(), RideActs(), GarageActs()}) AddActs(machine, acts);
  AddTriggers(machine);
  AddMoods(machine);
  AddRideSequels(machine);
  AddGarageSequels(machine);
  AddSignsOfLife(machine);
  return machine;
}

}  // namespace

void AddActs(StateMachine& machine, const std::vector<HeroAct>& acts) {
  for (const HeroAct& act : acts) {
    AnimationState& state = machine.State(act.name, act.ToClip());
    // The state switches its own parameter off, or Idle would lead straight back into it.
    if (act.name == "Spattering") state.With<AnimatorSetBool>("isSpattering", false);
    for (const Mood& mood : kMoods) {
      // Found by the act's name, so a game's own acts cry too if they are called like a mood's
      // entry.
      if (!mood.cry.empty() && std::ranges::count(mood.entries, act.name) > 0) state.With<CryOnEnter>(mood.cry);
    }
  }
}

void AddSignsOfLife(StateMachine& machine) {
  // Added last, so that they count only where nothing above leads on.
  for (const AnimationState& state : machine.layers[0].states) {
    if (!state.clip.loop) machine.Go(state.name, machine.layers[0].states.front().name);
  }
  // States added from here on belong to the new layer, so all acts have to be in before this call.
  machine.NextLayer();
  machine.State("Alive", SignsOfLife());
}

std::shared_ptr<const StateMachine> HeroStates() {
  // Made at the first call and const, so that heroes can share it without one changing it for the
  // others.
  static const auto machine = std::make_shared<const StateMachine>(MakeHeroStates());
  return machine;
}

}  // namespace boats
