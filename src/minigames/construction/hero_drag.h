#pragma once

#include <string>

#include "common/prelude.h"
#include "engine/tween/tween.h"
#include "shell/touch/touch_target.h"

namespace engine {
class Animator;
class TargetJoint;
}  // namespace engine

namespace boats {

class ConstuctorManager;

// The boatyard's builder. Once a body stands on the spot, a tap or a drag sends him aboard.
class HeroDrag : public Component, public ITouchTarget {
 public:
  static inline Handle<HeroDrag> instance;

  void AddJoint2D();
  // Ends a drag, a jump or the way home where it is.
  void Stop();

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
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
  bool _touchBegan = false;
  int _touchId = -1;
};

}  // namespace boats
