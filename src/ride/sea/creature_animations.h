#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"

namespace boats {

class SeahorseClickAnimation : public Component {
 public:
  void ResetBoatTrigger() { _animator->ResetTrigger("isBoatTrigger"); }
  void OnCreate() override { _animator = object.Get<Animator>(); }

 private:
  Handle<Animator> _animator;
};

// Picks the next act, from 1 to `animationCount` - 1, whenever its state is entered.
struct CrabDrummerRandom : StateBehaviour {
  void OnStateEnter(Animator& animator) override { animator.SetInteger(parameter, Random::Range(1, animationCount)); }

  std::string parameter = "RandomAnimation";
  int animationCount = 3;
};

}  // namespace boats
