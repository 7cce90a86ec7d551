#pragma once

#include "minigames/crane/crane_blocks.h"
#include "minigames/touch_handler.h"

namespace engine {
class Animator;
}

namespace boats {

class SpeechBubble;

// The container ship. A tap on it has the hook bring its block; sent off with a load, it comes back empty.
class ShipContainer : public TouchHandler {
 public:
  ShipContainer() : TouchHandler(5) {}

  void DropToShip(Vec2 dropPoint);
  bool CanSailOut() const;
  void SailOut();
  void SailIn(float duration);
  void Move(float duration, bool rightDirection, Callback<float> onComplete = {});
  void ApplyParent(const CraneBlocks::Blocks& blocks);
  void ClearShip();
  void ResetShip();

  void OnCreate() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;
  void TouchClick(Vec2 position, int fingerId) override;

  bool inTrigger = false;  // The hook is over the ship.
  bool isShipSail = false;
  bool Clicked = false;  // The hook is bringing a block after a tap.
  float maxBoundaryX = 0;
  Event<> onTap;
  Event<> onSailOut;

  Handle<Hook> _hook;
  Handle<SpeechBubble> _speechBubble;
  Handle<Animator> _animator;
  float _xPositionOffset = 0;  // How far it sails to the right.
  float _minDropDuration = 0.2f;
  float _sailAwayDuration = 0;  // It leaves in half of this and returns in a quarter.

 private:
  void CarryTo(float x);
  void Unload();

  float _initPositionX = 0;
};

}  // namespace boats
