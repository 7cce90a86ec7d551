#pragma once

#include "common/prelude.h"
#include "minigames/construction/part_type.h"
#include "minigames/touch_handler.h"

namespace boats {

class ConstuctorManager;

// A part on the conveyor, which is tapped or dragged onto the boat and can be pulled off again.
class DragShipSide : public TouchHandler {
 public:
  DragShipSide();

  // Flies there and is fitted, unless its place is taken.
  void MoveToPosition(Vec3 endPosition, bool next);
  // Back onto the conveyor at once: unless it is in the building zone, and whatever it is doing.
  void ResetPart();
  void IslandReset();

  bool IsFitted() const { return _isOnPosition; }

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  void OnTriggerEnter(Handle<Collider> other) override { NoteContact(other, true); }
  void OnTriggerExit(Handle<Collider> other) override { NoteContact(other, false); }

  PartType partType = PartType::None;
  PartName partName = PartName::None;
  float _dropDownYDistance = -6;    // The world height that it falls to.
  float _smoothDragObject = 0.15f;  // The share of the way to the finger, at each move.
  Event<> onGrabbed;
  Event<> onFitted;
  Event<> onDropped;

 private:
  void NoteContact(Handle<Collider> other, bool touching);
  void BoatAdd();
  void ReleaseUpgrade();
  bool LacksBody() const;
  Object Socket() const;
  bool IsPlaceTaken() const;
  void Arrive(bool next);
  void Fit(bool next);
  void ReturnToConveyor();
  void DropDown();
  void RiseFromBelow();
  void PutOnConveyor(float growSeconds);
  void EndAction();

  Handle<ConstuctorManager> _manager;
  Handle<Rigidbody> miniBoatRb;
  Object _parentInit;
  Vec3 _initLocalPosition{0};
  Vec2 _initScale{1};
  bool _isPosition = false;     // In the building zone.
  bool _isOnPosition = false;   // Fitted.
  bool isPosToUpgrade = false;  // Touching the boat.
  bool _touchBegan = false;
  int _touchId = -1;
};

// The knot of the balloon's string, which counts in place of the balloon as touching the boat.
class UpgradeAdd : public Component {
 public:
  void OnTriggerEnter(Handle<Collider> other) override { NoteContact(other, true); }
  void OnTriggerExit(Handle<Collider> other) override { NoteContact(other, false); }

 private:
  static void NoteContact(Handle<Collider> other, bool touching);
};

}  // namespace boats
