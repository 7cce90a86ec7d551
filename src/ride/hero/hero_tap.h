#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/ui/pointer.h"

namespace boats {

// A side character that answers a tap on its collider, unless it is busy.
class HeroTap : public Component, public PointerHandler {
 public:
  Event<> onClick;

  void PlayAnimation() { PlayIfIdle("No"); }
  void PlayRandom() { PlayIfIdle(Random::Chance(0.5f) ? "Jump" : "Laughing"); }

  void OnFirstFrame() override { _animator = object.Get<Animator>(); }
  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }

 private:
  void PlayIfIdle(std::string_view state) {
    if (_animator && _animator->IsIn("Idle")) _animator->Play(state);
  }

  Handle<Animator> _animator;
};

}  // namespace boats
