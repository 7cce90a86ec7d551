/*
 * Carries a penguin between its home, the finger, a drop place and the open water. A touch steers
 * the body through the joint until LetGo; a drop goes through Settle, which makes the body
 * kinematic and the collider a trigger. PenguinReturn, which must sit two levels below the
 * penguin, checks each frame whether it is out of sight and calls ComeBack, which ends in
 * SwimHome. It holds off while isOnIsland or isComingBack is set.
 */
#include "minigames/penguins/penguin_drag.h"

#include "common/constants_boat.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "minigames/lean.h"
#include "shell/touch/world_touch.h"

namespace boats {
namespace {

constexpr float kJointFrequency = 5;
constexpr int kStandingOrder = -7;
constexpr float kNearZ = -1;

constexpr float kHopSeconds = 0.4f;
constexpr float kHopHeight = 1;
constexpr Vec3 kHopSquash{0.2f, -0.1f, 0};

constexpr float kFarFromCamera = 15;
constexpr float kLevelWithCamera = 5;
constexpr float kReturnDepth = -4.5f;
constexpr float kReturnSeconds = 3;
constexpr float kSwimSeconds = 7;
constexpr float kHomeRadius = 0.5f;

Vec2 CameraPosition() { return Camera::Main()->object.Position2D(); }

}  // namespace

PenguinDrag::PenguinDrag() : LooseObject(kJointFrequency) {}

void PenguinDrag::OnCreate() {
  LooseObject::OnCreate();
  _animator = object.Get<Animator>();
  rigid->continuous = true;
}

void PenguinDrag::OnFirstFrame() {
  _initParent = object.Parent();
  // Kept in the parent's space, so ResetPenguin can restore it after reparenting even if the
  // parent has moved.
  _initPosition = object.LocalPosition();
}

void PenguinDrag::OnTouchBegan(Vec3 point, int) {
  if (isOnIsland) SetLocalPositionZ(object, kNearZ);
  if (!IsActive()) return;
  isOnIsland = isComingBack = false;
  _onDrag.Raise();
  touching = true;
  // A grab may interrupt the swim home, whose tween would otherwise go on steering x against the
  // joint.
  Tweens::Kill(object);
  // Keeps the penguin from jumping to the finger. Touched at (1.5, 1) while it is at (2, 1), it
  // gets the offset (0.5, 0), and a finger at (3, 1) then pulls it to (3.5, 1).
  _offset = object.Position2D() - ScreenToWorld(point);
  SetOrder(kLooseOrder);
  _animator->SetBool(_isDragging, true);
  Play();
  willDestroy = false;
  // The target is set before the joint is switched on, or the joint would first pull towards its
  // old one.
  joint->target = object.Position2D();
  joint->SetEnabled(true);
  rigid->freezeRotation = true;
}

void PenguinDrag::OnTouchMoved(Vec3 point, int) {
  if (!IsActive()) return;
  joint->target = ScreenToWorld(point) + _offset;
  // Physics does not turn the body while its rotation is frozen, so the tilt is set here. With the
  // default Lean, an upright penguin at a steady sideways speed of 10 turns to 3 degrees on the
  // first call and 5.1 on the second.
  if (rigid->freezeRotation) Lean().Apply(*rigid);
}

void PenguinDrag::OnTouchEnded(Vec3, int) {
  // Once OnClick or ResetPenguin has cleared touching, a later end of the touch raises no
  // _onEndDrag.
  if (!IsActive() || !touching) return;
  LetGo();
  _collider->isTrigger = false;
  _onEndDrag.Raise();
}

void PenguinDrag::LetGo() {
  touching = false;
  rigid->freezeRotation = false;
  DisableJoint();
  _animator->SetBool(_isDragging, false);
}

void PenguinDrag::OnClick() {
  if (!IsActive()) return;
  isOnIsland = false;
  _onClick.Raise();
  // The flag was cleared before the event, so it can be true here only if a listener set it again.
  if (isOnIsland) SetLocalPositionZ(object, kNearZ);
  touching = false;
}

void PenguinDrag::NoteWater(Handle<Collider> other, bool inside) {
  if (other->object.Name() == ConstantsBoat::frontWater) _animator->SetBool(_isSwimming, inside);
}

void PenguinDrag::Settle(Object parent) {
  SetOrder(kStandingOrder);
  object.SetParent(parent);
  _collider->isTrigger = true;
  ResetRigidbody(true);
  // Ends whatever was still moving the penguin. Callers must start their own tweens after Settle,
  // or those would be killed too.
  Tweens::Kill(object);
}

void PenguinDrag::DropToIsland(Object parent) {
  isDropped = true;
  Settle(parent);
  object.SetLocalPosition(Vec3(0));
  object.SetAngle(0);
}

void PenguinDrag::DropToIslandWithAnimation(Object parent, Action onComplete) {
  isDropped = true;
  // Stays inactive until the hop lands, so that the touch handlers turn fingers away in between.
  SetActive(false);
  Settle(parent);
  Tweens::Rotate(object, 0.f, kHopSeconds);
  Tweens::PunchScale(object, kHopSquash, kHopSeconds, 1, 1);
  Tweens::LocalJump(object, {0, 0, kNearZ}, kHopHeight, 1, kHopSeconds).OnComplete(this, [this, onComplete] {
    isOnIsland = true;
    SetActive(true);
    ResetRigidbody(true);
    onComplete();
  });
}

void PenguinDrag::DropOut() {
  isDropped = false;
  object.SetParent(_initParent);
}

void PenguinDrag::ComeBack() {
  // Set at once, or PenguinReturn would start the return again on the next frame. The end of
  // SwimHome or a new grab clears it.
  isComingBack = true;
  object.SetAngle(0);
  ResetRigidbody(true);
  Tweens::Kill(object);
  // It comes back on the side where it was lost: at 20 to the right of the camera it is brought to
  // 15 to the right, and at 20 to the left to 15 to the left.
  const float side = GetDistanceWithCameraX() > 0 ? kFarFromCamera : -kFarFromCamera;
  Tweens::Move(object, Vec3(CameraPosition().x + side, kReturnDepth, kNearZ), kReturnSeconds)
      .OnComplete(this, &PenguinDrag::SwimHome);
}

// Only x is steered, and through the body, so that the water still lifts it.
void PenguinDrag::SwimHome() {
  object.SetAngle(0);
  ResetRigidbody(false);
  // Chosen once, up to 0.5 to either side of the parent's middle in the parent's own units. A
  // parent that moves during the swim is not followed.
  const float home = object.Parent().ToWorld(Vec2(Random::Range(-kHomeRadius, kHomeRadius), 0)).x;
  Tweens::Value(object, object.Position().x, home, kSwimSeconds,
                [body = rigid](float x) { body->MovePosition(WithX(body->Position(), x)); })
      .StepWithPhysics()
      .OnComplete(this, [this] { isComingBack = false; });
}

void PenguinDrag::ResetPenguin() {
  isDropped = isComingBack = false;
  isOnIsland = true;
  SetActive(true);
  LetGo();
  _animator->Rebind();
  Settle(_initParent);
  object.SetLocalPosition(_initPosition);
  object.SetAngle(0);
  object.SetLocalScale(1);
  _collider->SetEnabled(false);
}

void PenguinDrag::ResetRigidbody(bool isKinematic) {
  rigid->SetKinematic(isKinematic);
  rigid->Stop();
}

float PenguinDrag::GetDistanceWithCameraX() const { return object.Position().x - CameraPosition().x; }
float PenguinDrag::GetDistanceWithCameraY() const { return object.Position().y - CameraPosition().y; }

void PenguinReturn::OnFirstFrame() {
  _spriteRenderer = object.Get<Renderer>();
  _penguinDrag = object.Parent().Parent().Get<PenguinDrag>();
}

void PenguinReturn::OnFrame() {
  PenguinDrag& penguin = *_penguinDrag;
  if (penguin.isOnIsland || penguin.isComingBack || _spriteRenderer->IsVisible()) return;
  const float dx = penguin.GetDistanceWithCameraX();
  const float dy = penguin.GetDistanceWithCameraY();
  if (dy > kFarFromCamera) penguin.ResetRigidbody(false);
  // With dx = 3, a dy of -20 (far below) or 2 (level with the camera) brings it back, while a dy
  // of 8 leaves it alone.
  if (dy < -kFarFromCamera || std::abs(dx) > kFarFromCamera || std::abs(dy) <= kLevelWithCamera) penguin.ComeBack();
}

}  // namespace boats
