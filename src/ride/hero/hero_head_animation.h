#pragma once

#include "common/prelude.h"
#include "engine/ui/pointer.h"

namespace boats {

class Hero;

// In the garage, a finger on the hero's head makes it sneeze or cough.
class HeroHeadAnimation : public Component, public PointerHandler {
 public:
  bool canPlayAnimation = true;

  void OnFirstFrame() override;
  void OnPointerClick(const PointerEvent&) override { Tickle(); }
  void OnPointerEnter(const PointerEvent&) override { Tickle(); }

  void EnableHeadAnimation() { canPlayAnimation = true; }
  void DisableHeadAnimation() { canPlayAnimation = false; }

 private:
  void Tickle();

  Handle<Hero> _hero;
};

}  // namespace boats
