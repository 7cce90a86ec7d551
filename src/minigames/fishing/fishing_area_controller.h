#pragma once

#include <optional>
#include <vector>

#include "common/u_random.h"
#include "minigames/fishing/fishing_slot.h"
#include "shell/touch/touch_target.h"

namespace boats {

class FishingDraggableHook;
class FishingHero;

// The strip of water: it stocks the slots, keeps them swimming and sends the hook to where it is tapped.
class FishingAreaController : public Component, public ITouchTarget {
 public:
  static inline Handle<FishingAreaController> instance;

  Handle<FishingDraggableHook> fishingHook;
  Handle<FishingHero> fishingHero;
  std::vector<MovementLine> movementLines;
  std::vector<Handle<FishingSlot>> slots;
  float _upDownDistance = 0.25f;
  float _upDownDuration = 2;
  float _upDownDurationDeviation = 0.1f;
  float _objectHorizontalSpeed = 1;
  // The slots beyond this number are all that junk may take.
  int _maxCollectingObjectsCount = 8;
  std::vector<Template> _collectingObjects;
  std::vector<Template> _penalizingObjects;

  int collectingObjectsCount = 0;
  int penalizingObjectsCount = 0;
  // What it made and is still swimming.
  std::vector<Object> objectsPool;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // The boat outlives a ride that is left in the middle of a catch.
  void OnDestroy() override { ResetDropToBoat(); }

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

  // Fills the empty slots and sets them all swimming.
  void Initialize();
  // Counts what it gives. Empty when the list that was drawn is.
  Template GetRandomObject();
  Object NewObjectAtSlot(Handle<FishingSlot> slot);
  void TryInstantiateObjectAtSlot(Handle<FishingSlot> slot);
  static void RotateObjectInDirection(Object transform, LineDirection direction);
  void ChangeLineObjectsCounter(int lineIndex, int delta) { movementLines.at(lineIndex).activeObjectsCount += delta; }
  void MoveSlots(float speed);

  void ResetSlots();
  void ResetObject() { ResetSlots(); }
  void ResetTouchBegan() { _touchBegan = false; }
  void ResetDropToBoat();

 private:
  Template Draw(const std::vector<Template>& templates, std::optional<URandom>& bag, int& count);
  void StartLap(Handle<FishingSlot> slot, float duration);

  std::optional<URandom> _collectingObjectsRandom;
  std::optional<URandom> _penalizingObjectsRandom;
  bool _touchBegan = false;
  int _touchId = -1;
  bool _reportedEmptyList = false;
};

}  // namespace boats
