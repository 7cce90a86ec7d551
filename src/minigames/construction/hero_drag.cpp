/*
 * Lets the builder be dragged on a spring joint or tapped, and sends him either home or into the
 * boat. While held his body is dynamic and follows the joint; LetGo makes it kinematic again
 * before a tween takes over. JumpToBoat ends in the manager's IslandClose, and from its start
 * _cancelAllActions blocks further touches until the manager's full reset.
 */
#include "minigames/construction/hero_drag.h"

#include "common/constants_boat.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "minigames/construction/constuctor_manager.h"
#include "minigames/lean.h"
#include "minigames/speech_bubble.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

constexpr int kPriority = 10;
constexpr float kReturnSeconds = 0.5f;
constexpr float kDraggedJumpSeconds = 1;
constexpr float kTappedJumpSeconds = 1.24f;
constexpr float kTappedJumpHeight = 2;
constexpr const char* kHeld = "IsHeld";

}  // namespace

HeroDrag::HeroDrag() : OneFingerHandler(kPriority) {}

void HeroDrag::OnFirstFrame() {
  AddJoint2D();
  rigid = object.Get<Rigidbody>();
  _animator = object.Get<Animator>();
  _manager = ConstuctorManager::instance;
}

void HeroDrag::AddJoint2D() {
  // A repeated call keeps the existing joint. It stays disabled until a finger lands.
  if (joint) return;
  joint = object.Add<TargetJoint>();
  joint->frequency = _targetJointFreq;
  joint->SetEnabled(false);
}

void HeroDrag::OnPause(bool paused) {
  if (!paused) EndTouch();
}

void HeroDrag::NoteContact(Handle<Collider> other, bool touching) {
  if (other->object.HasTag(ConstantsBoat::shipSideTag)) isPosition = touching;
}

bool HeroDrag::FingerLanded(Vec2 position) {
  if (_manager->_cancelAllActions) return false;
  // Stops a return home that is still running, which would work against the joint.
  Tweens::Kill(object);
  _manager->isAction = true;
  _manager->sound->PlayRandomSound();
  // Keeps him from snapping to the finger: grabbed at (2, 0) while standing at (3, 1), the offset
  // is (1, 1), and a finger at (5, 2) pulls him to (6, 3).
  _offset = object.Position2D() - ScreenToWorld(position);
  rigid->SetKinematic(false);
  rigid->freezeRotation = true;
  joint->SetEnabled(true);
  _animator->SetBool(kHeld, true);
  return true;
}

void HeroDrag::FingerMoved(Vec2 position) {
  // Without canDragHero he can be held but does not follow the finger.
  if (_manager->_cancelAllActions || !_manager->canDragHero) return;
  joint->target = ScreenToWorld(position) + _offset;
  _manager->speechBubble->FadeOutWithChildren(_speechBubbleFadeDuration);
  Lean().Apply(*rigid);
}

void HeroDrag::FingerLifted(Vec2) {
  // Goes first, so that neither the joint nor leftover speed disturbs the tween that follows.
  LetGo();
  if (_manager->canJumpToBoat && isPosition) {
    JumpToBoat();
  } else {
    ReturnHome();
  }
  // Cleared even if a jump has just set it; _cancelAllActions then keeps the parts from being
  // grabbed.
  _manager->isAction = false;
}

void HeroDrag::TouchClick(Vec2, int) {
  if (IsTouchBegan() || _manager->_cancelAllActions) return;
  // With no boat to board, or while something else is going on, a tap only makes him wave.
  if (_manager->isAction || !_manager->canJumpToBoat) return _animator->SetTrigger("Greet");
  JumpToBoat();
}

void HeroDrag::LetGo() {
  joint->SetEnabled(false);
  rigid->freezeRotation = false;
  rigid->SetKinematic(true);
  rigid->Stop();
  object.SetAngle(0);
  _animator->SetBool(kHeld, false);
}

void HeroDrag::Stop() {
  Tweens::Kill(object);
  _heroJumpToBoatSequence.Kill();
  ForgetFinger();
  isPosition = false;  // His collider goes off with the island, and so hears of no exit.
  // The manager may reset him before his first frame, when joint, body and animator are not yet
  // set.
  if (rigid) LetGo();
}

void HeroDrag::ReturnHome() {
  Tweens::Kill(object);
  Tweens::Move(object, _manager->_initHero.Position(), kReturnSeconds).OnComplete(this, [this] {
    // The bubble stays hidden if a jump has begun in the meantime.
    if (!_manager->jumping) _manager->speechBubble->FadeInWithChildren(_speechBubbleFadeDuration);
  });
}

void HeroDrag::JumpToBoat() {
  // Set before the animation starts, so that a second tap cannot begin another jump.
  _manager->isAction = _manager->_cancelAllActions = _manager->jumping = true;
  _manager->canDragHero = _manager->canJumpToBoat = false;
  _manager->speechBubble->OnIslandClose();
  _animator->SetBool(_isOnBoatBoolStr, true);
  _animator->SetTrigger(isPosition ? _landTriggerStr : _jumpTriggerStr);

  _heroJumpToBoatSequence.Kill();
  const Sequence jump = _heroJumpToBoatSequence = Sequence(this);
  const Vec3 seat = _manager->heroPos.Position();
  // From a drag he is already above the boat and makes a low hop of 1 second. After a tap he waits
  // 0.5 seconds and leaps for 1.24, landing after 1.74.
  if (isPosition) {
    jump.Append(Tweens::Jump(object, seat, _onDragJumpForce, 1, kDraggedJumpSeconds));
  } else {
    jump.AppendInterval(_delayBeforeJump);
    jump.Append(Tweens::Jump(object, seat, kTappedJumpHeight, 1, kTappedJumpSeconds).SetEase(Ease::OutSine));
  }
  jump.OnComplete(this, [this] {
    _manager->jumping = false;
    _manager->IslandClose();
  });
}

}  // namespace boats
