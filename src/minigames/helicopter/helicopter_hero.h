/*
 * Places the mini-game figure at a start point on entry, hides it on exit, and passes the
 * helicopter's movement to its animator as a bool.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "minigames/mini_game_hero.h"

namespace boats {

// The pilot.
class HelicopterHero : public MiniGameHero {
 public:
  void OnEnter() {
    Initialize();
    EnableHero();
    hero.SetPosition(_heroPos.Position());
  }
  void OnExit() { DisableHero(); }
  void OnHeliMovement(bool value) {
    if (heroAnimator) heroAnimator->SetBool(_craneAnimatorTag, value);
  }

  Object _heroPos;
  std::string _craneAnimatorTag = "Crane";
};

}  // namespace boats
