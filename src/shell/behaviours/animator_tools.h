/*
 * Wraps single Animator calls in components and state behaviours, so that scene events or state
 * entries can make them. TriggerSetter goes through the static instance of TurnAnimation, which
 * must therefore have been created first; the others work on an Animator that they list, fetch
 * from their object or are passed.
 */
#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"

// Small parts that scenes wire to animators and their events.
namespace boats {

class RebindPlatformAnimations : public Component {
 public:
  std::vector<Handle<Animator>> animations;

  // Runs at every enable and not just the first, skipping empty entries.
  void OnEnable() override {
    for (const auto& animator : animations) {
      if (animator) animator->Rebind();
    }
  }
};

class TriggerDisabler : public Component {
 public:
  std::string _triggeName = "Tap";

  void DisableTrigger() { object.Get<Animator>()->ResetTrigger(_triggeName); }
};

// Lets several animators take turns at their idle act.
class TurnAnimation : public Component {
 public:
  // Set in OnCreate, so the one created last is the one that TriggerSetter drives.
  static inline Handle<TurnAnimation> instance;

  std::vector<Handle<Animator>> _animator;

  // The drawn entry is used at once, so the list needs at least one element and no empty handles.
  void NextAnimation() { GetRandomElement(_animator)->SetTrigger("Idle"); }
  void OnCreate() override { instance = this; }
};

class TriggerSetter : public Component {
 public:
  void PlayAnimationIdle() { TurnAnimation::instance->NextAnimation(); }
};

class AnimatorIO : public Component {
 public:
  // Can only set the flag to true; clearing it takes another part, such as AnimatorSetBool with
  // its default value.
  void SetBool(const std::string& name) { _animator->SetBool(name, true); }
  void OnCreate() override { _animator = object.Get<Animator>(); }

 private:
  Handle<Animator> _animator;
};

// `machine.State("Hop", clip).With<AnimatorResetTrigger>("Tap")`
struct AnimatorResetTrigger : StateBehaviour {
  explicit AnimatorResetTrigger(std::string parameter = "") : parameter(std::move(parameter)) {}
  void OnStateEnter(Animator& animator) override { animator.ResetTrigger(parameter); }

  std::string parameter;
};

// Writes the value on entry alone; leaving the state does not restore the earlier one.
struct AnimatorSetBool : StateBehaviour {
  explicit AnimatorSetBool(std::string parameter = "", bool value = false)
      : parameter(std::move(parameter)), value(value) {}
  void OnStateEnter(Animator& animator) override { animator.SetBool(parameter, value); }

  std::string parameter;
  bool value;
};

}  // namespace boats
