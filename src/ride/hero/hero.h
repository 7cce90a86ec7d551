#pragma once

#include <string>
#include <string_view>

#include "common/prelude.h"

namespace engine {
class Animator;
class CircleCollider;
}  // namespace engine

namespace boats {

class HeroHeadAnimation;
class HeroStalkingEyes;

// The character who rides on the boat. It drives its animator from the boat's motion, the water and the child's
// touches.
class Hero : public Component {
 public:
  static constexpr float kRootScale = 0.3f;
  // The origin is the middle of the head, this far above the feet in the world.
  static constexpr float kOriginHeight = 1.5f;

  static inline Handle<Hero> instance;
  // The child touches the screen after a pause, or has left it alone for a while.
  static inline Event<> onActivityAction;
  static inline Event<> onInactivityAction;

  // Names of animator states.
  std::string jumpToBoat, no, run, severeFright, underWaterStart, eat, LookToTheSide;
  std::string _followingInside = "Follow_Inside";
  std::string _followingEnter = "Follow_Enter";

  float _waterLevel = -2.7f;
  float velocityForFrighteningAnimation = 20;
  // Shown for the jump off the boat.
  Object heroTail;
  Handle<Animator> heroAnimation;
  Handle<HeroStalkingEyes> stalkingEyes;
  Handle<HeroHeadAnimation> headAnimation;
  bool canChangeActivityState = false;
  bool isUnderWater = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { ResetActivity(); }
  void OnFrame() override;

  void SetOnBoatOrder(bool value);
  void Run(float xPos, float duration, bool changeOrder);
  // A local jump boards the boat; the other kind leaves it.
  void Jump(Vec3 toPos, float power, float duration, bool local);
  void Jump(Vec3 toPos, float power, float duration, Object parent, bool local);
  void Cake();
  void EnableWhaleFun() { SetBoolAnimation("isWhaleFun", true); }
  void DisableWhaleFun() { SetBoolAnimation("isWhaleFun", false); }
  // One of the two cheers for something that has come aboard; gives its number.
  int PlayRandomFun();

  void PlayAnimation(std::string_view name);
  void PlayAnimationFromBeginning(std::string_view name);
  void SetBoolAnimation(std::string_view name, bool enable);
  void SetAnimationBoolFalse(std::string_view name) { SetBoolAnimation(name, false); }
  void SetIntAnimation(std::string_view name, int number);
  void SetAnimationTrigger(std::string_view triggerName);
  void ResetTriggerParameter(std::string_view triggerName);
  void RebindHeroAnimator();
  bool CheckCurrentAnimatorStateName(int layerIndex, std::string_view stateName) const;
  bool IsIn(std::string_view stateName) const { return CheckCurrentAnimatorStateName(0, stateName); }
  std::string GetCurrentClipName() const;

  void OnActivity();
  void OnInactivity();
  void ResetActivity();
  void CanBeInactive();
  // The activity rule for the pointer's button in place of touches.
  void ChangeHeroActivityOnEditor();

  // In the paint garage.
  void SetUpColoring();
  void ExitFromColoring();
  void EnableStalking(Object target);
  void DisableStalking();
  void PlayAnimOnPaste();
  void PlayOnPaintAnim();
  void ResetColoringTriggerParameters();

 private:
  void TrackActivity(bool pressed, bool released);
  void ReactToWater();
  void ReactToSpeed(float speed);
  void ReactToRiseAndFall(float speed);
  void JumpAboard(Vec3 toPos, float power, float duration);
  void JumpAshore(Vec3 toPos, float power, float duration);
  void ShowTail(bool shown);

  Handle<CircleCollider> _headCollider;
  bool _canBeActive = true;
  bool _canBeInactive = false;
  bool _touchBegan = false;
  float _timeEndTapOrDrag = 0;
};

}  // namespace boats
