/*
 * Plays the crane game by touch, with places on the ship given in the ship's own coordinates, so
 * they hold wherever it stands. A load keeps the block's handle while the hook still has it, since
 * after the drop that block is asked whether it lies on the ship.
 */
#include "support/crane_steps.h"

#include "minigames/crane/crane_block.h"
#include "minigames/crane/ship_container.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

Spot OnShip(Vec2 place) { return Spot::InWorld(TheCraneHook()->shipContainer->object.ToWorld(place)); }

void AwaitOnDeck(Player& player, Handle<CraneBlock> block) {
  player.Await(
      "the hook to let go", [] { return !TheCraneHook()->hasBlock(); }, 3);
  // The block still has to fall once the hook lets go, so asking at once could call a good drop a
  // miss.
  player.Wait(1);
  if (!block->isOnShip) throw std::runtime_error("the block has missed the ship");
}

}  // namespace

// Looked up anew under the open island on each call, so an island must be open.
Handle<Hook> TheCraneHook() { return Island::opened->object.GetInChildren<Hook>(); }

void FetchBlockByTap(Player& player) {
  player.Tap("PileOfBlocks");
  player.Await(
      "the hook to take a block", [] { return TheCraneHook()->hasBlock(); }, 3);
  player.Wait(0.7f);
}

void LoadBlockByTaps(Player& player, float x) {
  FetchBlockByTap(player);
  const Handle<CraneBlock> block = TheCraneHook()->catchedBlock;
  player.Tap(OnShip({x, 1.5f}));
  AwaitOnDeck(player, block);
}

void LoadBlockByDragging(Player& player, float x) {
  player.Press(TheCraneHook());
  player.MoveTo("PileOfBlocks", 1);
  const Handle<CraneBlock> block = TheCraneHook()->catchedBlock;
  if (!block) throw std::runtime_error("the dragged hook took no block");
  // Lifts the block beside the ship, then crosses above it and lets go 0.6 past the goal: for x =
  // 1 the finger ends at 1.6.
  player.MoveTo(OnShip({-4, 5.5f}), 0.5f);
  player.MoveTo(OnShip({x + 0.6f, 5}), 1);
  player.Release();
  AwaitOnDeck(player, block);
}

// A distance of 3 drags from -1 to 2 along the ship.
void SwipeShip(Player& player, float distance) { player.Drag(OnShip({-1, 0.3f}), OnShip({distance - 1, 0.3f}), 0.3f); }

}  // namespace boats
