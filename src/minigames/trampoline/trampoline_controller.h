#pragma once

#include "common/prelude.h"
#include "engine/physics/joint.h"

namespace boats {

class Sound;
class TrampolineHeroController;
class TrampolineLineShape;

enum class TrampolineStates { Disabled, Landing, Landed, Standing, Jumping, Dragging, DragEnded };

// The trampoline game. Its "power" is the number of bounces still to come, each lower than the last.
class TrampolineController : public Component {
 public:
  // For an island that is open and at full size.
  void ShowIsland();
  void HideIsland();

  // Where the hero's origin may be, in the world.
  Rect GetTampolineBounds() const { return _heroBounds; }
  bool ClickInRegion(Vec2 point) const { return _heroBounds.Contains(point); }
  int JumpPower() const { return _currentJumpPower; }
  void IncreaseJumpPower() { _currentJumpPower = std::min(_currentJumpPower + 1, _maxJumpSteps + 1); }
  void BounceFromTrampoline();
  void JumpHero(bool isNeedIncrease);

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  TrampolineStates currentState = TrampolineStates::Disabled;
  Vec2 heroDestinationPosition{0};  // Where the next jump aims; (0, 0) is nowhere.
  float percentSlowDownX = 0.3f;
  Event<> onLanded;
  Event<> onJump;
  Event<> onGrab;

  Handle<TrampolineHeroController> _heroController;
  float _heroOffsetY = 1.76f;  // From the hero's origin down to its feet.
  Object _trampolineMiddlePoint;
  Handle<FixedJoint> _trampolineFixedJoint;  // On the body that gives under the hero's feet.
  float _minJumpForce = 70;
  float _maxJumpForce = 260;
  int _maxJumpSteps = 10;
  Rect _trampolineSafeArea{};  // x is from the trampoline; y is in the world.

 private:
  void StepState();
  void OnLanding();
  void OnLanded();
  void OnDragging();
  void OnDragEnd();

  Handle<Rigidbody> HeroBody() const;
  Vec2 Feet() const { return HeroBody()->Position() - Vec2(0, _heroOffsetY); }
  float Middle() const { return _trampolineMiddlePoint.Position().y; }
  bool IsHeroOnTrampoline() const { return Feet().y <= Middle(); }
  bool IsHeroAtTopPoint() const;
  void IsHeroStaying();
  bool IsHeroStopping();

  void GetHeroBounds();
  void GetDraggingTargetVector();
  Vec2 GetJumpVector(Vec2 target) const { return Normalized(target - Feet()); }
  // Also aims the next jump at the destination, and uses that up.
  int GetJumpPower();
  int GetJumpPowerByHeroHeight() const;
  void AttachHeroToTrampoline(bool isAttached);
  void DetachHeroFromTrampolineAndJump();
  void ClampHeroPosition();

  static constexpr Vec2 kUp{0, 1};

  Handle<TrampolineLineShape> _trampolineLinesController;
  Handle<Sound> _sound;
  Rect _heroBounds{};
  int _currentJumpPower = 0;
  Vec2 _currentjumpVector = kUp;
  float _heroLastSpeed = -1;
  float _heroLastPositionY = 0;
  bool _isNeedGetPowerAferDrag = false;
};

}  // namespace boats
