#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "minigames/fishing/fishing_piece.h"
#include "shell/touch/touch_target.h"

namespace engine {
class AudioSource;
}

namespace boats {

class Sound;

struct Boundary {
  Vec2 minXY{-5, -5};
  Vec2 maxXY{5, 5};
};

// Flies to a tapped point and back, or follows a finger. What it meets on the way takes it over (see FishingObject).
class FishingDraggableHook : public FishingPiece, public ITouchTarget {
 public:
  Handle<Collider> hookTrigger;
  Handle<Rigidbody> rigid;
  Object _rodBasePoint;  // The rod's tip.
  Object _hookBasePoint;
  float _hookRotationSpeed = 1;
  // Of a flight as long as the boundary's diagonal.
  float _maxMoveDuration = 1;
  float _defaultResetDuration = 0.5f;
  // Where it may be dragged: set from the rod's tip, and in the world while the game is open.
  Boundary _boundary;
  // The way to the boat, from the rest position.
  std::array<Vec2, 2> _dropWaypointsOffset{};
  Handle<AudioSource> _source;  // The reel.
  Handle<Sound> sound;
  Event<> onCast;  // A tap sent it off, or a finger took it.

  bool hasCaught = false;
  bool canCatch = true;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnTriggerEnter(Handle<Collider> other) override;

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }

  void TryCatchObjectAtPosition(Vec2 screenPosition);
  float GetMoveTime(Vec2 target) const;
  void MoveByClick(Vec2 target, float duration, Action onComplete);
  void MoveByDrag(Vec2 target);
  // Reels it in.
  void ResetPosition(float duration, Ease ease, Action onComplete);
  // Swings it over towards the boat.
  void DropObject(float duration, Action onComplete);
  void RotateHookTowardsDirection();
  void StopMovement();

  void SetDragBoundaries();
  void ResetDragBoundaries() { _boundary = _initialBoundary; }
  void ResetRigidbody(bool isKinematic);
  // Frees it for the next cast.
  void ResetHook();
  void ResetObject();

 private:
  bool IsBusy() const { return hasCaught || !canCatch; }
  bool Tracks(int fingerId) const { return _touchBegan && fingerId == _touchId; }
  Tween Steer(Tween move, Ease ease, Action onComplete);
  void ComeBackEmpty(float duration);

  Boundary _initialBoundary;
  float _dragAreaMaxLength = 1;
  std::vector<Vec3> _dropWaypoints;
  Tween _moveFishingHookTween;
  Tween _resetFishingHookTween;
  bool _touchBegan = false;
  int _touchId = -1;
};

}  // namespace boats
