/*
 * Carries a swimming object along its line with two independent tweens, one across in world x and
 * one bobbing in local y. Initialize must run first, as the spawn and destination points come from
 * the line it fetches. Starting a tween replaces the earlier one on the same axis only.
 */
#include "minigames/fishing/fishing_slot.h"

#include "engine/tween/tweens.h"
#include "minigames/fishing/fishing_area_controller.h"

namespace boats {

void FishingSlot::Initialize() {
  // This is a copy: later changes to the controller's line, such as its count of objects, do not
  // show here.
  currentMovementLine = FishingAreaController::instance->movementLines.at(lineIndex);
  if (!fishingObject) hasObjectAtStart = false;
}

Vec3 FishingSlot::GetSpawnPoint() const {
  const MovementLine& line = currentMovementLine;
  // It enters at the edge it swims away from: the left one when heading right, otherwise the right
  // one.
  return (line.direction == LineDirection::Right ? line.leftEdgePoint : line.rightEdgePoint).Position();
}

Vec3 FishingSlot::GetDestinationPoint() const {
  const MovementLine& line = currentMovementLine;
  return (line.direction == LineDirection::Right ? line.rightEdgePoint : line.leftEdgePoint).Position();
}

void FishingSlot::MoveUpDown(float distance, float duration) {
  _movementSequenceY.Kill();
  // Measured from the rest height, not the present one, so repeated calls do not drift. From rest
  // at y = 2, a distance of 0.5 swings it between 2 and 2.5.
  _movementSequenceY = Tweens::LocalMoveY(object, _initialLocalPosition.y + distance, duration)
                           .SetEase(Ease::InOutSine)
                           .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void FishingSlot::MoveTowardsPoint(Vec3 destination, float duration, Action onComplete) {
  _movementSequenceX.Kill();
  _movementSequenceX = Tweens::MoveX(object, destination.x, duration).SetEase(Ease::Linear).OnComplete(onComplete);
}

void FishingSlot::MoveBetweenPoints(Vec3 point1, Vec3 point2, float duration, Action onComplete) {
  // The first leg starts wherever the slot is but still takes the full duration, so a slot that
  // begins midway swims it more slowly.
  MoveTowardsPoint(point2, duration, {this, [=, this] {
                                        // Runs while the slot is still at point2. Stopping the
                                        // slot in here does not last, as the next leg starts right
                                        // after.
                                        onComplete();
                                        object.SetPosition(point1);
                                        MoveBetweenPoints(point1, point2, duration, onComplete);
                                      }});
}

void FishingSlot::StopMovement() {
  _movementSequenceX.Kill();
  _movementSequenceY.Kill();
}

void FishingSlot::ResetObject() {
  // Comes first, or a running tween would carry the slot off its restored pose.
  StopMovement();
  ResetTransform();
}

}  // namespace boats
