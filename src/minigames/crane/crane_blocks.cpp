/*
 * Entering the pile's trigger with an empty hook yields a block, reused from the pool if it holds
 * one and instantiated otherwise. A tap sends the hook there through chained callbacks: up to
 * rest, across to the pick-up point, down, and up again. `isClicked` stays set until the final
 * lift starts or the hook's StopMoveByClick clears it. A pooled block stays in `_blocksList` as
 * well.
 */
#include "minigames/crane/crane_blocks.h"

#include "common/constants_boat.h"
#include "engine/physics/collider.h"
#include "minigames/crane/crane_block.h"
#include "minigames/crane/hook.h"
#include "shell/sound/sound.h"

namespace boats {

void CraneBlocks::OnTriggerEnter(Handle<Collider> other) {
  // `_canCreate` allows one attempt per visit: it turns true again when the hook leaves, so a hook
  // that loses its block inside the trigger isn't given another at once.
  if (other->object.Name() != ConstantsBoat::cranGameHook || hookDrag->hasBlock() || !_canCreate) return;
  _canCreate = false;
  if (const auto block = CreateBlock()) block->PickUp();
}

void CraneBlocks::OnTriggerExit(Handle<Collider> other) {
  if (other->object.Name() == ConstantsBoat::cranGameHook) _canCreate = true;
}

Handle<CraneBlock> CraneBlocks::CreateBlock() {
  if (_blocksPool.empty()) return MakeBlock();
  const Handle<CraneBlock> block = GetRandomElement(_blocksPool);
  std::erase(_blocksPool, block);
  block->ResetBlock();
  return block;
}

Handle<CraneBlock> CraneBlocks::MakeBlock() {
  if (_blockPrefabs.empty()) {
    if (!std::exchange(_reportedNoKinds, true)) Log::Error("{} has no blocks to choose from", object.Name());
    return nullptr;
  }
  const auto block = Instantiate(GetRandomElement(_blockPrefabs), object.Position(), object).Add<CraneBlock>();
  block->hook = hookDrag;
  block->minPickUpDuration = _minPickUpDuration;
  _blocksList.push_back(block);
  _sound->PlaySoundClip(0);
  return block;
}

void CraneBlocks::PickUp() {
  if (hookDrag->hasBlock() || isClicked || hookDrag->IsCraneDragged()) return;
  // This clears `isClicked` too, so it has to come before the flag is set.
  hookDrag->StopMoveByClick();
  isClicked = true;
  hookDrag->ResetPosition({this, &CraneBlocks::MoveOverPile});
}

void CraneBlocks::MoveOverPile() {
  const float duration = GetMoveTime(object.Position().x);
  hookDrag->MoveByClickX(_pickUpPosition.Position().x, duration, {this, &CraneBlocks::LowerIntoPile, duration});
}

void CraneBlocks::LowerIntoPile(float duration) {
  hookDrag->MoveByClickY(_pickUpPosition.Position().y, duration, {this, &CraneBlocks::LiftOutOfPile});
}

void CraneBlocks::LiftOutOfPile() {
  // Cleared before the lift, so a new tap is accepted while the hook is still rising.
  isClicked = false;
  hookDrag->ResetPosition();
}

float CraneBlocks::GetMoveTime(float positionX) const {
  // The hook's time is the distance as a share of its drag width. With a width of 14.3, a distance
  // of 1.43 gives 0.1, which the default minimum raises to 0.2.
  return std::max(hookDrag->GetMoveTime(positionX), _minPickUpDuration);
}

void CraneBlocks::AddBlockToPool(Handle<CraneBlock> block) {
  block->object.SetActive(false);
  block->isOnShip = false;
  // A second entry would make this block likelier to be drawn than the others.
  if (std::ranges::count(_blocksPool, block) == 0) _blocksPool.push_back(block);
}

CraneBlocks::Blocks CraneBlocks::GetBlocksOnShip() const {
  Blocks blocks = _blocksList;
  std::erase_if(blocks, [](Handle<CraneBlock> block) { return !block->isOnShip || !block->canPickUp; });
  return blocks;
}

void CraneBlocks::DisableBlocksPickUp(bool value) {
  for (const auto& block : _blocksList) block->canPickUp = value;
}

void CraneBlocks::PoolBlocks() {
  for (const auto& block : _blocksList) {
    if (block->isOnShip) AddBlockToPool(block);
  }
  DisableBlocksPickUp(false);
}

void CraneBlocks::ClearList() {
  for (const auto& block : std::exchange(_blocksList, {})) block->object.Destroy();
  // The pool holds handles to the blocks just destroyed, so it must be emptied along with the
  // list.
  _blocksPool.clear();
  _canCreate = true;
}

}  // namespace boats
