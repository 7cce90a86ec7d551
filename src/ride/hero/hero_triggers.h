#pragma once

#include "common/prelude.h"

namespace boats {

// An area in which the hero squeals with delight.
class HeroWhaleFun : public Component {
 public:
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;
};

// An area that feeds the hero each time the boat comes in, and goes once it has nothing left.
class PlayHeroAnimation : public Component {
 public:
  int objectCount = 0;
  int count = 0;

  void OnTriggerEnter(Handle<Collider> other) override;
};

}  // namespace boats
