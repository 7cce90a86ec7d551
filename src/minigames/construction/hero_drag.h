#pragma once

#include <string>

#include "common/prelude.h"
#include "engine/tween/tween.h"
#include "minigames/touch_handler.h"

namespace engine {
class Animator;
class TargetJoint;
}  // namespace engine

namespace boats {

class ConstuctorManager;

// The boatyard's builder. Once a body stands on the spot, a tap or a drag sends him aboard.
class HeroDrag : public OneFingerHandler {
 public:
  static inline Handle<HeroDrag> instance;

  HeroDrag();

  void AddJoint2D();
  // Ends a drag, a jump or the way home where it is.
  void Stop();

  void TouchClick(Vec2 position, int fingerId) override;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  void OnTriggerEnter(Handle<Collider> other) override { NoteContact(other, true); }
  void OnTriggerExit(Handle<Collider> other) override { NoteContact(other, false); }

  float _targetJointFreq = 5;
  float _speechBubbleFadeDuration = 0.2f;
  float _delayBeforeJump = 0.5f;
  float _onDragJumpForce = 0.5f;
  std::string _isOnBoatBoolStr = "IsOnBoat";
  std::string _jumpTriggerStr = "Jump";
  std::string _landTriggerStr = "Land";

 private:
  bool FingerLanded(Vec2 position) override;
  void FingerMoved(Vec2 position) override;
  void FingerLifted(Vec2 position) override;
  void NoteContact(Handle<Collider> other, bool touching);
  void LetGo();
  void ReturnHome();
  void JumpToBoat();

  Handle<ConstuctorManager> _manager;
  Handle<TargetJoint> joint;
  Handle<Rigidbody> rigid;
  Handle<Animator> _animator;
  Sequence _heroJumpToBoatSequence;
  Vec2 _offset{0};
  bool isPosition = false;  // In the building zone.
};

}  // namespace boats
