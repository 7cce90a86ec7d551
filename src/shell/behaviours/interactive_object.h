#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/ui/pointer.h"

namespace boats {

// Each press on its collider sets the next of its animator's triggers, round and round.
class InteractiveObject : public Component, public PointerHandler {
 public:
  std::vector<std::string> _states;

  Handle<Animator> GetAnimator() const { return _anim; }

  void OnCreate() override {
    _currentState = _states.at(0);
    _anim = object.Get<Animator>();
  }

  void OnPointerDown(const PointerEvent&) override {
    const std::size_t next = std::ranges::find(_states, _currentState) - _states.begin() + 1;
    _currentState = _states[next < _states.size() ? next : 0];
    _anim->SetTrigger(_currentState);
  }

 private:
  std::string _currentState;
  Handle<Animator> _anim;
};

}  // namespace boats
