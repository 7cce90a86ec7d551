#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace boats {

class BoatDrag;

// A shoal that joins the boat that touches it, follows it for a while, and swims home.
class Fishes : public Component {
 public:
  enum class FishState { Waiting, Following, Returning, Attaching };

  std::vector<Handle<Animator>> _fish;  // With the triggers "TurnLeft" and "TurnRight".
  float _waterLevel = -4;
  float _sandLevel = -8;
  float _offsetX = -3;
  float _offsetY = -3;
  float _floatDistance = 30;
  float _sailBackTime = 2;

  FishState currentFishState = FishState::Waiting;

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override;

  void ShoalReset();

 private:
  Vec2 PlaceByBoat() const;
  void Follow();
  void TurnHome();
  void SwimHome();
  void Attach();
  void TurnWithBoat();

  Vec3 _startPosition{0};
  Object _parent;
  Handle<BoatDrag> _boat;
  float _lerpCoef = 0;
  Tween _tween;
  bool _canTurnRight = false;
  bool _canTurnLeft = true;
};

}  // namespace boats
