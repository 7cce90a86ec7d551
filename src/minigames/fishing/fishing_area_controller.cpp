/*
 * Slots carry the swimming objects, and a tap asks the hook to catch at its position. Initialize
 * prepares lines and slots, then starts each slot on a partial lap from where it stands. StartLap
 * puts it at its spawn point for full laps, and the callbacks of these moves restock a slot whose
 * object is gone. The two counters steer what is drawn next, and this code only raises them.
 */
#include "minigames/fishing/fishing_area_controller.h"

#include "minigames/fishing/fishing_draggable_hook.h"
#include "minigames/fishing/fishing_object.h"
#include "ride/cargo/drop_to_boat.h"
#include "shell/touch/touch_target_dispatcher.h"

namespace boats {
namespace {

constexpr int kTouchPriority = 11;
constexpr int kHighestRoll = 10;
constexpr int kHighestCollectingRoll = 7;

std::optional<URandom> BagOver(const std::vector<Template>& templates) {
  // An empty list gets no bag, since its last index would be -1; Draw takes the missing bag as the
  // sign of an empty list.
  if (templates.empty()) return {};
  return URandom(0, static_cast<int>(templates.size()) - 1);
}

}  // namespace

void FishingAreaController::OnCreate() {
  instance = this;
  _collectingObjectsRandom = BagOver(_collectingObjects);
  _penalizingObjectsRandom = BagOver(_penalizingObjects);
}

void FishingAreaController::OnEnable() { TouchTargetDispatcher::Register(this, kTouchPriority, true); }
void FishingAreaController::OnDisable() { TouchTargetDispatcher::Unregister(this); }

bool FishingAreaController::TouchBegan(Vec2, int fingerId) {
  // The first finger holds the area and others are refused until it lifts, which is why TouchEnded
  // compares ids.
  if (std::exchange(_touchBegan, true)) return false;
  _touchId = fingerId;
  return true;
}

void FishingAreaController::TouchEnded(Vec2, int fingerId) {
  if (fingerId == _touchId) _touchBegan = false;
}

void FishingAreaController::TouchClick(Vec2 position, int fingerId) {
  if (_touchBegan && fingerId == _touchId) return;
  if (fishingHook->canCatch) fishingHook->TryCatchObjectAtPosition(position);
}

void FishingAreaController::Initialize() {
  for (MovementLine& line : movementLines) line.Initialize();
  for (const auto& slot : slots) {
    slot->Initialize();
    // Only a slot whose flag is still false is stocked here. The flag turns true in the same step,
    // so another Initialize passes the slot by.
    if (!std::exchange(slot->hasObjectAtStart, true)) TryInstantiateObjectAtSlot(slot);
  }
  MoveSlots(_objectHorizontalSpeed);
}

Template FishingAreaController::GetRandomObject() {
  const bool lucky = Random::Range(1, kHighestRoll + 1) <= kHighestCollectingRoll;
  // Junk may take the slots beyond the collecting limit. With 12 slots and a limit of 8, a fourth
  // piece of junk makes the next draw a collecting object whatever the roll. With 5 slots the
  // signed result is -3, so junk is never drawn.
  const bool enoughJunk = penalizingObjectsCount >= std::ssize(slots) - _maxCollectingObjectsCount;
  // Below the junk limit, a roll of 1 to 7 out of 10 gives a collecting object, unless their own
  // limit is reached.
  if (enoughJunk || (lucky && collectingObjectsCount < _maxCollectingObjectsCount)) {
    return Draw(_collectingObjects, _collectingObjectsRandom, collectingObjectsCount);
  }
  return Draw(_penalizingObjects, _penalizingObjectsRandom, penalizingObjectsCount);
}

Template FishingAreaController::Draw(const std::vector<Template>& templates, std::optional<URandom>& bag, int& count) {
  if (!bag) {
    if (!std::exchange(_reportedEmptyList, true)) Log::Error("{} has an empty list of templates", object.Name());
    return {};
  }
  // The count rises at the draw, before anything is instantiated, so a caller that discards the
  // template still uses up a place.
  ++count;
  return templates[bag->Next()];
}

Object FishingAreaController::NewObjectAtSlot(Handle<FishingSlot> slot) {
  const Template recipe = GetRandomObject();
  if (!recipe) return {};
  const Object swimmer = Instantiate(recipe, slot->object);
  swimmer.SetActive(true);
  slot->fishingObject = swimmer.Get<FishingObject>();
  slot->fishingObject->wasCaught = false;
  slot->fishingObject->Initialize();
  return swimmer;
}

void FishingAreaController::TryInstantiateObjectAtSlot(Handle<FishingSlot> slot) {
  // Callbacks come here for full slots as well, and those keep their object.
  if (slot->fishingObject) return;
  const Object swimmer = NewObjectAtSlot(slot);
  if (!swimmer) return;
  RotateObjectInDirection(swimmer, slot->currentMovementLine.direction);
  objectsPool.push_back(swimmer);
  ChangeLineObjectsCounter(slot->lineIndex, 1);
}

void FishingAreaController::RotateObjectInDirection(Object transform, LineDirection direction) {
  // The half turn is added to the recipe's own rotation, so this must run once per new object; a
  // second call would turn it back.
  if (direction == LineDirection::Left) transform.SetEuler(transform.Euler() + Vec3(0, 180, 0));
}

void FishingAreaController::MoveSlots(float speed) {
  for (const auto& slot : slots) {
    const Vec3 destination = slot->GetDestinationPoint();
    // The first move starts wherever the slot stands, so it needs its own time; the laps after it
    // are timed from the spawn point at the same speed.
    const float firstTime = FishingSlot::GetHorizontalMoveTime(slot->object.Position(), destination, speed);
    const float loopTime = FishingSlot::GetHorizontalMoveTime(slot->GetSpawnPoint(), destination, speed);
    // The random part keeps the slots from bobbing in step: by default a duration lies between 1.9
    // and 2.1.
    slot->MoveUpDown(_upDownDistance,
                     _upDownDuration + Random::Range(-_upDownDurationDeviation, _upDownDurationDeviation));
    slot->MoveTowardsPoint(destination, firstTime, {this, &FishingAreaController::StartLap, slot, loopTime});
  }
}

void FishingAreaController::StartLap(Handle<FishingSlot> slot, float duration) {
  TryInstantiateObjectAtSlot(slot);
  slot->object.SetPosition(slot->GetSpawnPoint());
  slot->MoveBetweenPoints(slot->GetSpawnPoint(), slot->GetDestinationPoint(), duration,
                          {this, &FishingAreaController::TryInstantiateObjectAtSlot, slot});
}

void FishingAreaController::ResetSlots() {
  for (const auto& slot : slots) slot->ResetObject();
}

void FishingAreaController::ResetDropToBoat() {
  if (DropToBoat::Instance) DropToBoat::Instance->canDropInOrDropOut = true;
}

}  // namespace boats
