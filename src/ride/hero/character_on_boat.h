#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "ride/boat/boat_drag.h"

namespace boats {

// Another boat, which overtakes the player's, greets it, keeps ahead for a moment and pulls away.
class CharacterOnBoat : public Component {
 public:
  static constexpr const char* greet = "Greet";

  float _offSetX = 12.4f;  // How far ahead of the boat it wants to be.
  float _speed = 0.01f;    // The share of the way there that it goes in a step.
  float _waitToGreet = 3.3f;
  float _offSetToDestroyConst = 30;
  float _offSetToDestroy = 23;
  float _initY = -1;
  float _initZ = 0;

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  // It hangs on the boat, which goes on pitching between the steps.
  void OnLateFrame() override { StayLevel(); }

 private:
  void Greet();
  void PullAway() { _offSetX = _offSetToDestroyConst; }
  void StayLevel();

  Handle<BoatDrag> _boat;
  Handle<Animator> _animator;
  float _smoothHeroMoves = 0;
  bool _goAway = false;
};

}  // namespace boats
