/*
 * Lets a block be caught by the crane's hook, carried, dropped and recycled. Touching the free
 * hook picks it up, and a click merely sends the hook over, so both ways meet in OnTriggerEnter.
 * While it hangs the block is kinematic under the hook; DropBlock returns it to its first parent
 * and to dynamic motion. A landing on a sailing ship makes it the ship's child.
 */
#include "minigames/crane/crane_block.h"

#include "common/constants_boat.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/crane/crane_blocks.h"
#include "minigames/crane/hook.h"
#include "minigames/crane/ship_container.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

constexpr float kSnapSeconds = 0.1f;
constexpr float kSoftLandingVolume = 0.5f;

}  // namespace

void CraneBlock::OnCreate() {
  canPickUp = true;
  _parent = object.Parent();
  _sound = object.Get<Sound>();
  _blockRigid = object.Get<Rigidbody>();
  FreezeBlock(BodyType::Dynamic);
}

bool CraneBlock::IsShip(Handle<Collider> other) const {
  return other->object.Name() == hook->shipContainer->object.Name();
}

void CraneBlock::OnTriggerEnter(Handle<Collider> other) {
  const std::string& name = other->object.Name();
  if (name == ConstantsBoat::cranGameHook && !hook->hasBlock() && canPickUp) PickUp();
  // The block on the hook is exempt, so carrying it through this zone does not send it to the
  // pool.
  if (name == ConstantsBoat::cranGameBoxDestroyer && hook->catchedBlock.Get() != this) {
    ResetParent();
    hook->blocksContainer->AddBlockToPool(this);
  }
  if (IsShip(other)) isOnShip = true;
}

void CraneBlock::OnTriggerExit(Handle<Collider> other) {
  if (IsShip(other)) isOnShip = false;
}

void CraneBlock::OnCollisionEnter(const Collision& collision) {
  const std::string& name = collision.object.Name();
  // Only the platform and other blocks count as a landing; blocks are matched by prefix, so any
  // ending of the name will do.
  if (name != ConstantsBoat::cranGamePlatform && !name.starts_with(ConstantsBoat::cranGameBox)) return;
  if (hook->shipContainer->isShipSail) {
    hook->EndTouch();
    // A hanging block that the cargo only brushes stays on the hook.
    if (hook->catchedBlock.Get() != this) object.SetParent(hook->shipContainer->object);
  }
  PlaySound(-collision.relativeVelocity.y);  // Its own speed is already spent.
}

void CraneBlock::PlaySound(float verticalSpeed) {
  if (verticalSpeed > _thrustVelocity) {
    _sound->PlaySoundClip2(Random::Range(0, static_cast<int>(_sound->clips.size())), kSoftLandingVolume);
  } else {
    _sound->PlayRandomSound();
  }
}

void CraneBlock::PickUp() {
  // Made kinematic first, so gravity does not pull against the snap to the hook.
  FreezeBlock(BodyType::Kinematic);
  // Stays false until DropBlock, so a hanging block cannot be caught again.
  canPickUp = false;
  Tweens::Kill(object);
  object.SetParent(hook->BlockPosition());
  Tweens::LocalMove(object, Vec3(0), kSnapSeconds);
  Tweens::LocalRotate(object, 0.f, kSnapSeconds);
  hook->Catch(this);
  // After a click the hook came by itself, so its trip is stopped and it goes back. A hook that
  // was not sent by a click is left where it is.
  if (!Clicked) return;
  hook->StopMoveByClick();
  hook->ResetPosition();
}

void CraneBlock::DropBlock() {
  canPickUp = true;
  ResetParent();
  FreezeBlock(BodyType::Dynamic);
}

void CraneBlock::ResetParent() {
  // A snap still running would go on towards local zero, which means another place under the new
  // parent.
  Tweens::Kill(object);
  object.SetParent(_parent);
}

void CraneBlock::ResetBlock() {
  ResetParent();
  // Local zero of the first parent is the block's starting place.
  object.SetLocalPosition(Vec3(0));
  object.SetAngle(0);
  _blockRigid->Stop();
  object.SetActive(true);
}

void CraneBlock::FreezeBlock(BodyType value) {
  _blockRigid->type = value;
  _blockRigid->Stop();  // A kinematic body would drift on.
}

void CraneBlock::OnPointerClick(const PointerEvent&) {
  if (hook->catchedBlock.Get() == this) {
    hook->DropCatched();
  } else {
    PickUpByClick();
  }
}

void CraneBlock::PickUpByClick() {
  // With a loaded hook, a click on a block aboard means "put it here": the load is dropped at that
  // block's position.
  if (isOnShip && hook->hasBlock()) return hook->shipContainer->DropToShip(object.Position());
  if (!canPickUp) return;
  // Captures the hook rather than the block, so it does not depend on this block when it runs.
  const auto giveUp = [hook = hook] {
    Clicked = false;
    hook->ResetPosition();
  };
  hook->MoveByClick(object.Position(), GetMoveTime(object.Position().x), {hook, giveUp});
  Clicked = true;
}

float CraneBlock::GetMoveTime(float positionX) const {
  // Keeps short trips from being too abrupt: if the minimum is 0.5, a hook time of 0.2 becomes
  // 0.5, while 0.8 stays.
  return std::max(hook->GetMoveTime(positionX), minPickUpDuration);
}

}  // namespace boats
