/*
 * Plays state machines on rigs. Each layer has a playhead with a state and a time; once a frame
 * RunFrame lets each enabled animator take transitions, move its playheads, raise events and then
 * pose the parts through _poser. Parameters are floats by name and feed the conditions of the
 * transitions. Callbacks may switch states or disable the animator in the middle of a frame, so
 * several steps check again before they go on. The machine is shared and constant; what changes is
 * kept in the animator.
 */
#include "engine/animation/animator.h"

#include "engine/core/random.h"
#include "engine/core/roster.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Test = Transition::Condition::Test;

// Just enough that Play does not snap.
constexpr float kPlayBlend = 0.06f;

Roster<Animator> animators;

bool Holds(const Transition::Condition& condition, float value) {
  switch (condition.test) {
    case Test::Equals: return value == condition.value;
    case Test::Above: return value > condition.value;
    // Triggers come here too: one holds while its parameter differs from the condition's value.
    default: return value != condition.value;
  }
}

bool IsTrigger(const Transition::Condition& condition) { return condition.test == Test::Trigger; }

int IndexOf(const StateMachine::Layer& layer, std::string_view state) {
  const auto found = std::ranges::find(layer.states, state, &AnimationState::name);
  return found == layer.states.end() ? -1 : static_cast<int>(found - layer.states.begin());
}

// Checks the names once at construction, so TakeTransition can use the index of a target without
// testing for -1.
void CheckTransitions(const StateMachine::Layer& layer) {
  if (layer.states.empty()) throw std::logic_error("an animation layer has no state");
  for (const Transition& transition : layer.transitions) {
    if (IndexOf(layer, transition.to) < 0 || (!transition.from.empty() && IndexOf(layer, transition.from) < 0)) {
      throw std::logic_error(
          fmt::format("no states for the transition \"{}\" to \"{}\"", transition.from, transition.to));
    }
  }
}

}  // namespace

Animator::Animator(StateMachine machine) : Animator(std::make_shared<const StateMachine>(std::move(machine))) {}

Animator::Animator(std::shared_ptr<const StateMachine> machine)
    : _machine(std::move(machine)), _playheads(_machine->layers.size()) {
  std::ranges::for_each(_machine->layers, CheckTransitions);
}

void Animator::OnCreate() { _poser.Bind(object, *_machine); }
void Animator::OnEnable() { animators.Add(this); }

void Animator::OnDisable() {
  animators.Remove(this);
  // Switching off only the component keeps state and parameters. When the object itself goes off
  // the machine starts over, unless keepStateOnDisable is set.
  if (!object.ActiveInHierarchy() && !keepStateOnDisable) Rewind();
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = _parameters.find(name); found != _parameters.end()) {
    found->second = value;
  } else {
    _parameters.emplace(name, value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  // A parameter that was never set reads as 0, so conditions can be tested before anyone sets it.
  return found == _parameters.end() ? 0 : found->second;
}

std::optional<std::pair<int, int>> Animator::Locate(std::string_view state) const {
  for (int layer = 0; layer < std::ssize(_playheads); ++layer) {
    // The first layer with the name wins; a state of the same name in a later layer cannot be
    // reached by name.
    if (const int index = IndexOf(_machine->layers[layer], state); index >= 0) return std::pair(layer, index);
  }
  return {};
}

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
  // Without a time, a state that is already running goes on undisturbed. With one, it is restarted
  // there.
  if (!normalizedTime && IsIn(state)) return;
  CrossFade(state, kPlayBlend);
  // Must follow CrossFade, which resets the playhead. A time of 0.5 in a 3-second clip starts at
  // 1.5 seconds. An unknown state has been logged by then and changes nothing.
  if (const auto place = Locate(state))
    _playheads[place->first].time = normalizedTime.value_or(0) * StateLength(place->first);
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const auto place = Locate(state);
  if (!place) return Log::Error("{} has no animation state \"{}\"", object.Name(), state);
  Switch(place->first, place->second, seconds);
}

bool Animator::IsIn(std::string_view state) const {
  const auto place = Locate(state);
  return place && _playheads[place->first].state == place->second;
}

const std::string& Animator::StateName(int layer) const { return StateOf(layer).name; }
float Animator::StateLength(int layer) const { return StateOf(layer).clip.length; }

float Animator::NormalizedTime(int layer) const {
  // Not wrapped for loops: 4.5 seconds into a 3-second clip gives 1.5. An empty clip counts as
  // finished, which also avoids dividing by zero.
  return StateLength(layer) > 0 ? _playheads[layer].time / StateLength(layer) : 1;
}

void Animator::Rebind() {
  Rewind();
  ShowPose(0);
}

void Animator::Rewind() {
  _parameters.clear();
  // The count of changes goes on rising instead of restarting, so that a RaiseEvents under way
  // notices the rewind. No OnStateExit is sent.
  for (Playhead& playhead : _playheads) playhead = {.changes = playhead.changes + 1};
  _poser.EndBlends();
}

void Animator::RunFrame() {
  animators.ForEach([](Animator& animator) {
    Guarded([&] {
      const float seconds = Time::Delta() * animator.speed;
      // Asked before each layer, because a callback of the layer before may have switched the
      // animator off.
      for (int layer = 0; layer < std::ssize(animator._playheads) && animator.ActiveAndEnabled(); ++layer) {
        animator.Advance(layer, seconds);
      }
      // A negative speed runs the clips backwards, but blends still need time that moves forward.
      if (animator.ActiveAndEnabled()) animator.ShowPose(std::abs(seconds));
    });
  });
}

void Animator::Advance(int layer, float seconds) {
  Playhead& playhead = _playheads[layer];
  // A state that has just been set is entered and updated once before a transition may leave it.
  // At most one transition is taken here per frame, and its target is entered at once.
  if (playhead.entered) TakeTransition(layer);
  if (!std::exchange(playhead.entered, true)) {
    const bool firstLoop = playhead.state == 0 && playhead.time == 0 && StateOf(layer).clip.loop;
    // Only for a first state that loops, is at its very start and is not blending, so a time
    // chosen through Play or a running blend is not disturbed.
    if (randomPhase && firstLoop && !_poser.IsBlending(layer)) playhead.time = Random::Range(0.f, StateLength(layer));
    Tell(layer, &StateBehaviour::OnStateEnter);
  }
  const float from = playhead.time;
  playhead.time += seconds;
  RaiseEvents(layer, from, playhead.time);
  Tell(layer, &StateBehaviour::OnStateUpdate);
}

// Those in [from, to), and one at the very end of the clip before a transition can leave it.
void Animator::RaiseEvents(int layer, float from, float to) {
  const Clip& clip = StateOf(layer).clip;
  const int changes = _playheads[layer].changes;
  for (const AnimationEvent& event : clip.events) {
    float time = std::min(event.time, clip.length * 0.9999f);
    // Moves the event to its first repeat at or after from. In a 2-second loop an event at 0.5,
    // with from = 3.9, gets 0.5 + 2 * 2 = 4.5 and is raised if the frame reaches beyond that.
    if (clip.loop && clip.length > 0) time += std::ceil((from - time) / clip.length) * clip.length;
    // A listener may change the state; the remaining events belong to the clip that was left, so
    // they are dropped.
    if (time < from || time >= to || _playheads[layer].changes != changes) continue;
    Raise(event.name);
  }
}

void Animator::Raise(std::string_view event) const {
  if (const auto found = _events.find(event); found != _events.end()) found->second.Raise();
}

void Animator::TakeTransition(int layer) {
  // The order of the list is the priority: the first transition that is allowed wins. Only its own
  // triggers are used up, the others stay set.
  for (const Transition& transition : _machine->layers[layer].transitions) {
    if (!Allows(transition, layer)) continue;
    for (const auto& condition : transition.conditions) {
      if (IsTrigger(condition)) ResetTrigger(condition.parameter);
    }
    return Switch(layer, IndexOf(_machine->layers[layer], transition.to), transition.blend);
  }
}

bool Animator::Allows(const Transition& transition, int layer) const {
  const std::string& current = StateName(layer);
  if (transition.from.empty()) {
    // A transition from any state would otherwise restart its own target on each frame while its
    // conditions hold. A trigger may do so, since it is used up.
    if (transition.to == current && std::ranges::none_of(transition.conditions, IsTrigger)) return false;
  } else if (transition.from != current) {
    return false;
  }
  // With conditions alone it may leave at any moment; with neither conditions nor an exit time it
  // waits for the end of the clip.
  const bool timed = transition.exitTime || transition.conditions.empty();
  if (timed && NormalizedTime(layer) < transition.exitTime.value_or(1)) return false;
  return std::ranges::all_of(transition.conditions, [&](const auto& c) { return Holds(c, GetFloat(c.parameter)); });
}

void Animator::Switch(int layer, int state, float blend) {
  Playhead& playhead = _playheads[layer];
  // The old state hears of its exit before the playhead is replaced, because Tell looks the state
  // up there. Clearing the flag first keeps a switch made inside that hook from sending the exit
  // twice.
  if (std::exchange(playhead.entered, false)) Tell(layer, &StateBehaviour::OnStateExit);
  playhead = {.state = state, .changes = playhead.changes + 1};
  _poser.BeginBlend(layer, blend);
}

void Animator::Tell(int layer, void (StateBehaviour::*hook)(Animator&)) {
  for (const auto& behaviour : StateOf(layer).behaviours) Guarded([&] { (*behaviour.*hook)(*this); });
}

void Animator::ShowPose(float seconds) {
  // Before OnCreate the poser is not bound to any parts.
  if (!Created()) return;
  for (int layer = 0; layer < std::ssize(_playheads); ++layer) {
    const Clip& clip = StateOf(layer).clip;
    const float time = _playheads[layer].time;
    // Playhead times keep growing, which events and exit times rely on, so a loop is wrapped only
    // here for sampling.
    _poser.Sample(layer, _playheads[layer].state, clip, clip.loop ? Repeat(time, clip.length) : time, seconds);
  }
  _poser.Apply();
}

Handle<Animator> AddLoopingClip(Object object, Clip clip) {
  clip.loop = true;
  StateMachine machine;
  machine.State("Loop", std::move(clip));
  const auto animator = object.Add<Animator>(std::move(machine));
  // Keeps copies of the same thing from moving in unison. It takes effect when the state is first
  // entered, so setting it after Add is early enough.
  animator->randomPhase = true;
  return animator;
}

}  // namespace engine
