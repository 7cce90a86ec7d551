#pragma once

#include <memory>
#include <optional>

#include "engine/animation/clip.h"

namespace engine {

class Animator;

// Code that runs with a state. One instance serves every animator that shares the machine.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

struct AnimationState {
  std::string name;
  Clip clip;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;

  template <class T, class... Args>
  AnimationState& With(Args&&... args) {
    behaviours.push_back(std::make_shared<T>(std::forward<Args>(args)...));
    return *this;
  }
};

// Taken when all of its conditions hold; one without any is taken at the end of the clip.
struct Transition {
  struct Condition {
    enum class Test { Trigger, Equals, Differs, Above } test;
    std::string parameter;
    float value = 0;
  };

  std::string from;
  std::string to;
  std::vector<Condition> conditions;
  std::optional<float> exitTime;
  float blend = 0.12f;

  // The trigger is used up by the transition.
  Transition& OnTrigger(std::string name) { return Needs({Condition::Test::Trigger, std::move(name)}); }
  Transition& If(std::string name) { return Needs({Condition::Test::Differs, std::move(name), 0}); }
  Transition& IfNot(std::string name) { return IfEquals(std::move(name), 0); }
  Transition& IfEquals(std::string name, int value) {
    return Needs({Condition::Test::Equals, std::move(name), float(value)});
  }
  Transition& IfAbove(std::string name, float value) { return Needs({Condition::Test::Above, std::move(name), value}); }
  // Not before the clip has played `times` times.
  Transition& AtEnd(float times = 1) {
    exitTime = times;
    return *this;
  }
  Transition& Blend(float seconds) {
    blend = seconds;
    return *this;
  }

 private:
  Transition& Needs(Condition condition) {
    conditions.push_back(std::move(condition));
    return *this;
  }
};

// States and transitions in one or more layers. Parameters need no declaring: all start at 0.
//
//   StateMachine machine;
//   machine.State("Idle", idle);  // The first state of a layer is where it starts.
//   machine.State("Hop", hop);
//   machine.Go("Idle", "Hop").OnTrigger("Tap");
//   machine.Go("Hop", "Idle");
//
// Layers play at the same time. Their offsets add up and their factors multiply; for Active, the last layer whose
// current state has such a track decides.
class StateMachine {
 public:
  struct Layer {
    std::vector<AnimationState> states;
    std::vector<Transition> transitions;
  };

  // The references that these return last until the next call.
  AnimationState& State(std::string name, Clip clip = {});
  // The first transition that can be taken wins, those from any state before the others.
  Transition& Go(std::string from, std::string to);
  // It leads from `to` to itself only on a trigger.
  Transition& GoFromAny(std::string to) { return Go("", std::move(to)); }
  // A state that `trigger` plays once from anywhere, before the layer goes back to its first state.
  AnimationState& OneShot(std::string name, Clip clip, std::string trigger);
  // What is added from now on belongs to a further layer.
  void NextLayer() { layers.emplace_back(); }

  std::vector<Layer> layers{1};
};

}  // namespace engine
