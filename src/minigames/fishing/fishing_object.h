#pragma once

#include "minigames/fishing/fishing_piece.h"
#include "shell/touch/touch_target.h"

namespace boats {

class FishingDraggableHook;
class FishingHero;
class FishingSlot;
class ObjectDrag;
class ObjectView;

// Something to catch. It swims in a slot until the hook meets it; then it is pulled up, and either ends in the boat as
// plain cargo or, being junk, is let fall.
class FishingObject : public FishingPiece, public ITouchTarget {
 public:
  float _jumpPower = 10;
  float _catchDuration = 0.9f;
  float _dropDuration = 0.5f;
  bool _canPenalize = false;
  Event<> onCaught;

  bool wasCaught = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Handle<Collider> other) override;

  bool TouchBegan(Vec2, int) override { return true; }

  // For the area, when it has made the object in a slot.
  void Initialize();
  void ResetComponents() { SetLooseComponents(true); }
  void CatchObject();
  void PenalizePlayer();
  void DropObject();
  void DestroyOnClose();

 private:
  void SetLooseComponents(bool enabled);
  void PullUp(const char* heroTrigger, Action onComplete);
  void Fall();
  void SwingToBoat();
  void JumpIntoBoat();
  void BecomeCargo();

  Handle<FishingSlot> _currentSlot;
  Handle<ObjectDrag> _objectDrag;
  Handle<ObjectView> _objectView;
  Handle<FishingDraggableHook> _hook;
  Handle<FishingHero> _fishingHero;
  bool _isDropped = false;
};

}  // namespace boats
