#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

class CraneBlock;
class Hook;
class Sound;

// The pile. It hands a block to an empty hook that enters its trigger, and reuses the blocks that are gone.
class CraneBlocks : public Component {
 public:
  using Blocks = std::vector<Handle<CraneBlock>>;

  // None when there are no kinds of block.
  Handle<CraneBlock> CreateBlock();
  // Sends the hook to fetch a block.
  void PickUp();
  float GetMoveTime(float positionX) const;
  // Hides it too.
  void AddBlockToPool(Handle<CraneBlock> block);
  Blocks GetBlocksOnShip() const;
  // Sets `canPickUp` of every block to `value`.
  void DisableBlocksPickUp(bool value);
  void PoolBlocks();
  void ClearList();

  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

  Handle<Hook> hookDrag;
  bool isClicked = false;

  std::vector<Template> _blockPrefabs;
  float _minPickUpDuration = 0.2f;
  Object _pickUpPosition;
  Handle<Sound> _sound;

 private:
  Handle<CraneBlock> MakeBlock();
  void MoveOverPile();
  void LowerIntoPile(float duration);
  void LiftOutOfPile();

  bool _canCreate = true;
  bool _reportedNoKinds = false;
  Blocks _blocksList;
  Blocks _blocksPool;
};

}  // namespace boats
