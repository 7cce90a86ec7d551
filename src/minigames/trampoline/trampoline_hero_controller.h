#pragma once

#include "minigames/mini_game_hero.h"
#include "minigames/trampoline/trampoline_controller.h"

namespace boats {

class TrampolineHeroDrag;

// Its template has a Rigidbody, a TargetJoint and a touch area on its root, and an Animator on or below it.
using TramplineHero = MiniGameHero::HeroDatum;

enum class HeroAnimatorState { Staying, Jumping, Falling, Dragging };

// Makes the bouncing hero of the chosen garage, and tells its animator how the game stands.
class TrampolineHeroController : public Component {
 public:
  static constexpr int kMaxDragPower = 4;

  void ResetHero();
  void SetActiveHero(bool isActive, float heroOffsetY, float trampolineMiddlePosirionY);
  void SetAnimatorState(TrampolineStates heroState, int jumpPower);

  void OnCreate() override;

  // Empty when there are no heroes to choose from.
  Handle<Rigidbody> heroRiggidBody;
  Object heroTransform;

  Handle<TrampolineController> _trampolineController;
  std::vector<TramplineHero> _heroes;
  Object _heroPosition;
  float _landingOffset = 4;         // How high above the cloth the hero gets ready to land.
  float _maxDragForceDistance = 1;  // The depth of the strongest pull.

 private:
  void CreateHeroInstance();
  float FeetAboveCloth() const { return heroRiggidBody->Position().y - _heroOffsetY - _trampolineMiddlePosition; }
  bool IsLandingHero() const { return FeetAboveCloth() < _landingOffset; }
  void UpdateDragForce();
  void UpdateHeroAnimatorState(HeroAnimatorState state);

  HeroAnimatorState _currentAnimatorState = HeroAnimatorState::Staying;
  Handle<Animator> _heroAnimator;
  Handle<TrampolineHeroDrag> _heroDrag;
  float _heroOffsetY = 0;
  float _trampolineMiddlePosition = 0;
};

}  // namespace boats
