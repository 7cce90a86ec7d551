#pragma once

#include "engine/tween/tween.h"
#include "minigames/fishing/fishing_piece.h"

namespace boats {

class FishingObject;

enum class LineDirection { Left, Right };

// A level line through the water, along which slots swim.
struct MovementLine {
  int lineIndex = 0;
  Object leftEdgePoint;
  Object rightEdgePoint;
  LineDirection direction = LineDirection::Left;
  // Made on it since Initialize, less those caught.
  int activeObjectsCount = 0;

  void Initialize() { activeObjectsCount = 0; }
};

// A moving anchor whose child is a swimming object.
class FishingSlot : public FishingPiece {
 public:
  // Empty after a catch.
  Handle<FishingObject> fishingObject;
  int lineIndex = 0;
  bool hasObjectAtStart = false;
  MovementLine currentMovementLine;

  void Initialize();
  Vec3 GetSpawnPoint() const;
  Vec3 GetDestinationPoint() const;
  static float GetHorizontalMoveTime(Vec2 from, Vec2 to, float speed) { return Distance(from, to) / speed; }

  void MoveUpDown(float distance, float duration);
  void MoveTowardsPoint(Vec3 destination, float duration, Action onComplete);
  // For ever: to `point2`, then `onComplete`, then back at once to `point1`.
  void MoveBetweenPoints(Vec3 point1, Vec3 point2, float duration, Action onComplete);
  void StopMovement();
  // It keeps its object.
  void ResetObject();

 private:
  Tween _movementSequenceX;
  Tween _movementSequenceY;
};

}  // namespace boats
