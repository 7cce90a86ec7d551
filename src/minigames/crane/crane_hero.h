/*
 * Passes the crane's state to the driver's animator, as a lasting flag for dragging and a trigger
 * for single moves, and does nothing when there is no animator.
 */
#pragma once

#include "engine/animation/animator.h"
#include "minigames/mini_game_hero.h"

namespace boats {

// The crane's driver.
class CraneHero : public MiniGameHero {
 public:
  static constexpr std::string_view craneMoveTag = "Move";
  static constexpr std::string_view _craneAnimatorTag = "Crane";

  void OnCraneMovement(bool value) {
    if (heroAnimator) heroAnimator->SetBool(_craneAnimatorTag, value);
  }
  void PlayAnimation(std::string_view tag) {
    if (heroAnimator) heroAnimator->SetTrigger(tag);
  }
};

}  // namespace boats
