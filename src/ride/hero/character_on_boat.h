#pragma once

#include <limits>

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
  // The stretch of road that it keeps to until it pulls away, so that it lies across no island.
  Vec2 _openWater{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  float _halfLength = 0;

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  // It hangs on the boat, which goes on pitching and moving between the steps.
  void OnLateFrame() override {
    KeepToOpenWater();
    StayLevel();
  }

 private:
  void Greet();
  // Out of the open water, and out of sight.
  void PullAway() {
    _offSetX = _offSetToDestroyConst;
    _pulledAway = true;
  }
  void StayLevel();
  void KeepToOpenWater();
  float KeptToOpenWater(float x) const;

  Handle<BoatDrag> _boat;
  Handle<Animator> _animator;
  float _smoothHeroMoves = 0;
  bool _goAway = false;
  bool _pulledAway = false;
  bool _cameIntoSight = false;  // It comes from out of sight astern, and goes when it is left there.
};

}  // namespace boats
