/*
 * Two chains of callbacks run here. A tap raises the hook, carries its block across and drops it,
 * with `Clicked` set until the drop or until the errand is given up. Sailing out fades the speech
 * bubble, moves the ship right, pools its load and brings it back, with `isShipSail` set until the
 * return ends. Both flags turn further taps away.
 */
#include "minigames/crane/ship_container.h"

#include "common/constants_boat.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/crane/crane_block.h"
#include "minigames/crane/hook.h"
#include "minigames/speech_bubble.h"

namespace boats {
namespace {

constexpr float kGiggleChance = 1 / 3.f;

}  // namespace

void ShipContainer::OnCreate() {
  _initPositionX = object.LocalPosition().x;
  // From a distance to a local x: a start at 3 and a distance of 20 give 23.
  _xPositionOffset += _initPositionX;
}

void ShipContainer::OnTriggerEnter(Handle<Collider> other) {
  if (other->object.Name() == ConstantsBoat::cranGameHook) inTrigger = true;
}

void ShipContainer::OnTriggerExit(Handle<Collider> other) {
  if (other->object.Name() == ConstantsBoat::cranGameHook) inTrigger = false;
}

void ShipContainer::TouchClick(Vec2 position, int) {
  onTap.Raise();
  DropToShip(ScreenToWorld(position));
}

void ShipContainer::DropToShip(Vec2 dropPoint) {
  if (Clicked || CraneBlock::Clicked || isShipSail) return;
  if (_hook->IsCraneDragged() || _hook->blocksContainer->isClicked) return;
  // With nothing to deliver, the tap just sends the hook to rest.
  if (!_hook->hasBlock()) return _hook->ResetPosition();
  Clicked = true;
  _hook->ResetPosition({this, &ShipContainer::CarryTo, std::min(dropPoint.x, maxBoundaryX)});
}

void ShipContainer::CarryTo(float x) {
  const float duration = std::max(_hook->GetMoveTime(object.Position().x), _minDropDuration);
  _hook->MoveByClickX(x, duration, {this, &ShipContainer::Unload});
}

void ShipContainer::Unload() {
  // DropCatched empties `catchedBlock`, so the handle is kept here for the parenting below.
  const Handle<CraneBlock> block = _hook->catchedBlock;
  _hook->DropCatched();
  Clicked = false;
  if (Random::Chance(kGiggleChance)) _animator->SetTrigger("Funny");
  if (block) block->object.SetParent(object);
}

bool ShipContainer::CanSailOut() const { return !isShipSail && !_hook->blocksContainer->GetBlocksOnShip().empty(); }

void ShipContainer::SailOut() {
  if (isShipSail) return;
  if (!CanSailOut()) return _animator->SetTrigger("Sad");
  const auto pile = _hook->blocksContainer;
  // The load is read before ApplyParent, which clears `canPickUp` and so would leave
  // GetBlocksOnShip with nothing to return.
  const CraneBlocks::Blocks load = pile->GetBlocksOnShip();
  // Every block is made available first, then ApplyParent shuts off the load. In the other order
  // the load could be picked up during the trip.
  pile->DisableBlocksPickUp(true);
  ApplyParent(load);
  _animator->SetTrigger("Hello");
  isShipSail = true;
  onSailOut.Raise();
  _speechBubble->FadeOut({this, [this] { Move(_sailAwayDuration / 2, true, {this, &ShipContainer::SailIn}); }});
}

void ShipContainer::SailIn(float duration) {
  _speechBubble->SelectPicture();
  ClearShip();
  // The argument is the time of the trip out. If `_sailAwayDuration` is 8, that trip takes 4 and
  // this one 2.
  Move(duration / 2, false);
}

void ShipContainer::Move(float duration, bool rightDirection, Callback<float> onComplete) {
  Tweens::LocalMoveX(object, rightDirection ? _xPositionOffset : _initPositionX, duration).OnComplete(this, [=, this] {
    onComplete(duration);
    if (!rightDirection) isShipSail = false;
  });
}

void ShipContainer::ApplyParent(const CraneBlocks::Blocks& blocks) {
  for (const auto& block : blocks) {
    block->object.SetParent(object);
    block->canPickUp = false;
  }
}

void ShipContainer::ClearShip() { _hook->blocksContainer->PoolBlocks(); }

void ShipContainer::ResetShip() {
  ClearShip();
  // A trip still under way would go on moving the ship after its position is set.
  Tweens::Kill(object);
  SetLocalPositionX(object, _initPositionX);
  isShipSail = inTrigger = false;
}

}  // namespace boats
