/*
 * Adds states and transitions to the last layer of a machine, and keeps the transitions from any
 * state ahead of the others.
 */
#include "engine/animation/state_machine.h"

namespace engine {

AnimationState& StateMachine::State(std::string name, Clip clip) {
  for (Track& track : clip.tracks) {
    // Without steps, a track that goes from 1 to 0 would pass through values in between.
    if (track.property == Property::Active) track.curve = Curve(track.curve.Keys(), Curve::Shape::Steps);
  }
  return layers.back().states.emplace_back(std::move(name), std::move(clip));
}

Transition& StateMachine::Go(std::string from, std::string to) {
  auto& transitions = layers.back().transitions;
  const auto place = from.empty() ? std::ranges::find_if(transitions, [](const auto& t) { return !t.from.empty(); })
                                  : transitions.end();
  return *transitions.insert(place, {std::move(from), std::move(to)});
}

AnimationState& StateMachine::OneShot(std::string name, Clip clip, std::string trigger) {
  // The reference outlasts the calls below, since they add only transitions.
  AnimationState& state = State(name, std::move(clip));
  GoFromAny(name).OnTrigger(std::move(trigger)).Blend(0.05f);
  Go(name, layers.back().states.front().name);
  return state;
}

}  // namespace engine
